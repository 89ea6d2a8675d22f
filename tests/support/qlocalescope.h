// Qt's default locale set for a scope and restored after it.
#pragma once

#include <QLocale>

namespace prognova::testing {

class tQLocaleScope {
public:
    explicit tQLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~tQLocaleScope() { QLocale::setDefault(saved_); }
    tQLocaleScope(const tQLocaleScope&) = delete;
    tQLocaleScope& operator=(const tQLocaleScope&) = delete;

private:
    QLocale saved_;
};

}  // namespace prognova::testing
