#ifndef ABOUTBOX_H
#define ABOUTBOX_H

#include <QDialog>

// The About box. Only its OK button (or Enter) ends it: Esc and a close request do nothing.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* owner);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

#endif  // ABOUTBOX_H
