#include "tasks/taskwidgets.h"

#include "tasks/scoreentry.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace prognova {

QLabel* FramedLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumHeight(label->fontMetrics().height() + 8);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral(" San Francisco ")) + 8);
    return label;
}

QComboBox* ScoreBox(const char* name)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // No completion: typing "1" must not become "10".
    box->setCompleter(nullptr);
    box->lineEdit()->setMaxLength(2);
    for (int score = 0; score <= MaxScore; ++score)
        box->addItem(QString::number(score));
    box->setMaxVisibleItems(8);
    return box;
}

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

tTeamScoreBoxes TeamScoreBoxes(const QString& caption1, const QString& caption2)
{
    tTeamScoreBoxes result;
    result.TeamLabel1 = FramedLabel("TeamLabel1");
    result.TeamLabel2 = FramedLabel("TeamLabel2");
    result.ScoresCombo1 = ScoreBox("ScoresCombo1");
    result.ScoresCombo2 = ScoreBox("ScoresCombo2");
    result.Boxes = new QWidget;
    auto* boxesLayout = new QHBoxLayout(result.Boxes);
    boxesLayout->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const QString& caption;
        QLabel* label;
        QComboBox* combo;
    } groups[] = {{"GroupBox1", caption1, result.TeamLabel1, result.ScoresCombo1},
                  {"GroupBox2", caption2, result.TeamLabel2, result.ScoresCombo2}};
    for (const auto& group : groups) {
        auto* box = new QGroupBox(group.caption);
        box->setObjectName(QString::fromLatin1(group.name));
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(group.label);
        layout->addWidget(group.combo);
        layout->addStretch();
        boxesLayout->addWidget(box);
    }
    return result;
}

}  // namespace prognova
