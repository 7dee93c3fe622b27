#pragma once
// What the tests of the texts, pictures, ground planes and borders share: the
// small board with mouse gestures given in screen pixels.
#include "PetiteCarte.h"

namespace petite {

class Edition : public Outils {
protected:
    Edition() { Option.conf_delete = true; }

    // Press, two moves with the button held, release; the keys held throughout.
    void Glisser(QPoint de, QPoint a, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Souris(QEvent::MouseMove, de, Qt::NoButton, Qt::NoButton);
        Souris(QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton, mod);
        Souris(QEvent::MouseMove, {(de.x() + a.x()) / 2, (de.y() + a.y()) / 2}, Qt::NoButton, Qt::LeftButton, mod);
        Souris(QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton, mod);
        Souris(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton, mod);
    }
    void GlisserDoc(TPoint de, TPoint a, Qt::KeyboardModifiers mod = Qt::NoModifier) { Glisser(Ecran(de), Ecran(a), mod); }
    void CliquerEcran(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Souris(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, mod);
        Souris(QEvent::MouseButtonPress, p, b, b, mod);
        Souris(QEvent::MouseButtonRelease, p, b, Qt::NoButton, mod);
    }
    std::vector<std::string> Avertissements() const
    {
        std::vector<std::string> r;
        for (const auto& a : sink.appels)
            if (a.genre == TMessageSinkEnregistreur::Genre::Avertissement)
                r.push_back(a.texte);
        return r;
    }
    // The pixel's colour as a TColor.
    int32_t Pixel(QPoint p)
    {
        const QColor c = fenetre->SB->Tampon().pixelColor(p);
        return c.red() | (c.green() << 8) | (c.blue() << 16);
    }
};

} // namespace petite
