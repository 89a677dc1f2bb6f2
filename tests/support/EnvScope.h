#pragma once
// Sets an environment variable for the scope and puts the old value back.
#include <cstdlib>
#include <string>

namespace lumadesk::fixtures {

class EnvScope {
public:
    // A null value unsets the variable.
    EnvScope(const char* name, const char* value)
        : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        hadOld_ = std::getenv(name) != nullptr;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvScope() { hadOld_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

} // namespace lumadesk::fixtures
