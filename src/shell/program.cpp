#include "shell/program.h"

namespace shell {

int program_main(int, char**) { return 0; }

} // namespace shell
