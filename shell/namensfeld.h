// The edit for a player's name: letters become capitals as they are typed, and
// at most twelve user-perceived characters are taken.
#pragma once

#include <QLineEdit>

namespace fesko {

class TNamensEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNamensEdit(QWidget* parent = nullptr);

signals:
    // The keyboard focus went to another control of the same window. Losing
    // the focus because the whole window was left or hidden does not count.
    void Verlassen();

protected:
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void Bearbeitet(const QString& text);
};

} // namespace fesko
