// The three game-list views: TSpreadsForm (kind 5, the week's forecast
// spreads), TArchiveSpreadsForm (kind 6, an archive's spreads) and
// TArchiveScoresForm (kind 7, an archive's scores). Their columns do not
// move and they highlight nothing.
#pragma once

#include "views/displayform.h"

namespace prognova {

class TSpreadsForm : public TDisplayForm {
    Q_OBJECT

public:
    explicit TSpreadsForm(tViewManager& manager);
    tViewRows BuildRows() override;
};

class TArchiveSpreadsForm : public TDisplayForm {
    Q_OBJECT

public:
    explicit TArchiveSpreadsForm(tViewManager& manager);
    tViewRows BuildRows() override;
};

class TArchiveScoresForm : public TDisplayForm {
    Q_OBJECT

public:
    explicit TArchiveScoresForm(tViewManager& manager);
    tViewRows BuildRows() override;
};

}  // namespace prognova
