#include "tasks/taskwidgets.h"

#include "tasks/scoreentry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

}  // namespace prognova
