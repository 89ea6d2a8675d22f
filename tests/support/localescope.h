// The C and C++ global locales set for a scope and restored after it.
#pragma once

#include <clocale>
#include <initializer_list>
#include <locale>
#include <stdexcept>
#include <string>

namespace prognova::testing {

class tLocaleScope {
public:
    tLocaleScope() : savedC_(std::setlocale(LC_ALL, nullptr)) {}
    ~tLocaleScope()
    {
        std::setlocale(LC_ALL, savedC_.c_str());
        std::locale::global(savedCpp_);
    }
    tLocaleScope(const tLocaleScope&) = delete;
    tLocaleScope& operator=(const tLocaleScope&) = delete;

    // Both locales to the first of `names` the machine has; false (nothing
    // changed) when it has none of them.
    bool Set(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            if (std::setlocale(LC_ALL, name) == nullptr)
                continue;
            try {
                std::locale::global(std::locale(name));
                return true;
            } catch (const std::runtime_error&) {
                std::setlocale(LC_ALL, savedC_.c_str());
            }
        }
        return false;
    }

    // The C++ global locale alone.
    void SetCpp(const std::locale& locale) { std::locale::global(locale); }

private:
    std::string savedC_;
    std::locale savedCpp_;
};

}  // namespace prognova::testing
