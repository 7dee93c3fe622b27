#pragma once
// Drag and drop between an editor's lists (its library browser, its palette
// of placed objects) and the drawing area of a document window.
#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <functional>

#include "platform/qt/DeclarationsQt.h"

// Starts a drag from a list: a left press alone (no other button, no
// modifier) on an entry arms it, `appui` may refuse; moving past the usual
// start distance with the button held calls `glisser`, which runs the drag.
class TGlisserListe : public QObject {
public:
    TGlisserListe(QAbstractItemView* liste, std::function<bool()> appui, std::function<void()> glisser);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QAbstractItemView* m_liste;
    std::function<bool()> m_appui;
    std::function<void()> m_glisser;
    bool m_arme = false;
    QPoint m_depart;
};

// Runs the drag events of a drawing area: `survol` (the source named by the
// data of that MIME type, the point) accepts or refuses each move, `depot`
// takes the drop, `quitter` a drag that left the area. False for any other event.
bool EvenementGlisser(QEvent* e, const char* mime, const std::function<bool(const QByteArray&, QPoint)>& survol,
                      const std::function<void(QPoint)>& depot, const std::function<void()>& quitter);
