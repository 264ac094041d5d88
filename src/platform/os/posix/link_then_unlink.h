// rename_no_replace's way where the file system cannot rename without
// replacing: a hard link to the new name, then the old name removed (0, or
// -1 with errno). Declared apart so the tests can take this way directly,
// since the usual file systems never need it.
#pragma once

namespace platform::os::detail {

int link_then_unlink(const char* from, const char* to);

} // namespace platform::os::detail
