#pragma once
// A canvas on a picture, in number from the start, that counts the texts it
// is asked to write and the shapes it is asked to fill, while it draws them
// as the program's canvas does: what a paint leaves out is seen in the
// counts, and what it draws in the picture.
#include <QImage>
#include <map>
#include <string>

#include "platform/qt/CanvasQt.h"

namespace essai {

class TCanvasCompteQt : public platform::TCanvasQt {
public:
    explicit TCanvasCompteQt(QImage& image) : TCanvasQt(&image) { DessinEnNombre(true); }
    void TextOut(int32_t x, int32_t y, const std::string& texte) override
    {
        ++textes[texte];
        TCanvasQt::TextOut(x, y, texte);
    }
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override
    {
        ++rectangles;
        TCanvasQt::Rectangle(l, t, r, b);
    }
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) override
    {
        ++arrondis;
        TCanvasQt::RoundRect(l, t, r, b, cx, cy);
    }
    // The picture with every shape kept filled.
    void Finir() { DessinEnNombre(false); }

    std::map<std::string, int> textes;
    int rectangles = 0, arrondis = 0;
};

inline QImage ImageBlanche(int largeur, int hauteur)
{
    QImage im(largeur, hauteur, QImage::Format_RGB32);
    im.fill(Qt::white);
    return im;
}

} // namespace essai
