#pragma once

#include <QGroupBox>

// A captioned group frame drawn as a flat etched rectangle on its own background, with the
// caption, if any, breaking the top edge near the left.
class Frame : public QGroupBox
{
    Q_OBJECT
public:
    Frame(const QString &caption, QWidget *parent);

    QString caption() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QString m_caption;
};
