#ifndef CHOOSEWEEKDIALOG_H
#define CHOOSEWEEKDIALOG_H

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// The week chooser: one row per regular week and playoff round, in a fixed-pitch font so the two
// columns line up under the heads "Enter" and "Forecast".
class ChooseWeekDialog : public QDialog {
    Q_OBJECT

public:
    ChooseWeekDialog(QWidget* owner, const QStringList& rows, const QString& helpFile);

    // The row chosen with OK, or -1 when the chooser ended any other way.
    int chosenRow() const { return m_chosenRow; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void chooseRow();
    void showHelp();

private:
    QWidget* createHeads();
    QListWidget* createList(const QStringList& rows);
    QWidget* createButtons();
    void placeHeads();

    QString m_helpFile;
    QWidget* m_heads = nullptr;
    QLabel* m_enterHead = nullptr;
    QLabel* m_forecastHead = nullptr;
    QListWidget* m_list = nullptr;
    int m_chosenRow = -1;
};

#endif  // CHOOSEWEEKDIALOG_H
