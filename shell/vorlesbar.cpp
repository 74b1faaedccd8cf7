#include "shell/vorlesbar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocumentFragment>

namespace fesko {

namespace {

class Meldungsleser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // Before the box shows: a screen reader reads it as it appears.
        if (ereignis->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(objekt)) {
                if (box->accessibleName().isEmpty())
                    box->setAccessibleName(box->windowTitle());
                // A name set by the code stays; the description follows
                // the text, which a box shown again may have changed.
                box->setAccessibleDescription(
                    Klartext(*box, box->text()) +
                    (box->informativeText().isEmpty()
                         ? QString()
                         : QLatin1Char('\n') + Klartext(*box, box->informativeText())));
            }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    // The text as it is read: markup, where the box shows it as such, gone.
    static QString Klartext(const QMessageBox& box, const QString& text) {
        const bool markup = box.textFormat() == Qt::RichText ||
                            (box.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        return markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    }
};

} // namespace

void MachMeldungenVorlesbar(QCoreApplication& app) {
    static QPointer<Meldungsleser> leser;
    if (leser && leser->parent() == &app)
        return;
    leser = new Meldungsleser(&app);
    app.installEventFilter(leser);
}

} // namespace fesko
