// Environment variables changed for one test and put back as they were
// (set to their old value, or unset) when the guard ends, so no other test
// and no program a later test starts sees the change.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/environment.h"

namespace test_support {

class EnvGuard {
  public:
    EnvGuard() = default;
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    ~EnvGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? platform::os::set_environment(it->first.c_str(), *it->second)
                       : platform::os::unset_environment(it->first.c_str());
    }

    void set(const std::string& name, const std::string& value) {
        remember(name);
        platform::os::set_environment(name.c_str(), value);
    }
    void unset(const std::string& name) {
        remember(name);
        platform::os::unset_environment(name.c_str());
    }

  private:
    // The value before the guard's first change of `name`.
    void remember(const std::string& name) {
        for (const auto& s : saved_)
            if (s.first == name) return;
        saved_.emplace_back(name, platform::os::environment(name.c_str()));
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace test_support

using test_support::EnvGuard;
