#pragma once
// The painter of the editors' command pictures: 16 x 16 images whose
// bottom-left pixel's colour (magenta) the bars take as transparent, with the
// few strokes the pictures are made of.
#include <QImage>
#include <QPainter>
#include <QPolygon>

class TDessinGlyphe {
public:
    // The colour the bars take as transparent.
    static inline const QColor Transparent{255, 0, 255};

    TDessinGlyphe() : image(16, 16, QImage::Format_RGB32)
    {
        image.fill(Transparent);
        p.begin(&image);
    }
    QImage Fin()
    {
        p.end();
        return image;
    }
    // The same, the bottom-left pixel made transparent again where a stroke
    // covered it.
    QImage FinTransparente()
    {
        p.end();
        image.setPixelColor(0, 15, Transparent);
        return image;
    }
    void Crayon(const QColor& c, int l = 1, Qt::PenStyle style = Qt::SolidLine)
    {
        p.setPen(QPen(c, l, style, Qt::SquareCap, Qt::MiterJoin));
    }
    void Vide() { p.setBrush(Qt::NoBrush); }
    void Rond(int x, int y, int r, const QColor& c)
    {
        Crayon(c);
        p.setBrush(c);
        p.drawEllipse(QPoint(x, y), r, r);
        p.setBrush(Qt::NoBrush);
    }
    void Trait(int x1, int y1, int x2, int y2, const QColor& c, int l = 1)
    {
        Crayon(c, l);
        p.drawLine(x1, y1, x2, y2);
    }
    // The text centred in the top `hauteur` rows.
    void Texte(const QString& t, const QColor& c, int taille = 7, int hauteur = 16)
    {
        QFont f("DejaVu Sans");
        f.setPixelSize(taille);
        f.setBold(true);
        p.setFont(f);
        Crayon(c);
        p.drawText(QRect(0, 0, 16, hauteur), Qt::AlignCenter, t);
    }
    void Page()
    {
        Crayon(Qt::black);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
        p.setBrush(Qt::NoBrush);
    }
    void Loupe()
    {
        Crayon(Qt::black, 2);
        p.drawEllipse(QPoint(6, 6), 4, 4);
        p.drawLine(9, 9, 14, 14);
    }
    QImage image;
    QPainter p;
};

