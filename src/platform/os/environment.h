// The environment's variables (UTF-8 names and values).
#pragma once

#include <optional>
#include <string>

namespace platform::os {

// The variable's value; nullopt when it is not set.
std::optional<std::string> environment(const char* name);

void set_environment(const char* name, const std::string& value);
void unset_environment(const char* name);

// A variable set (or, with nullopt, unset) for one stretch and then put
// back as it was, so nothing later, nor a program started from here, sees
// the change.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value)
        : name_(name), old_(environment(name)) {
        set_or_unset(value);
    }
    ~ScopedEnvironment() { set_or_unset(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void set_or_unset(const std::optional<std::string>& value) {
        if (value)
            set_environment(name_, *value);
        else
            unset_environment(name_);
    }

    const char* name_;
    std::optional<std::string> old_;
};

} // namespace platform::os
