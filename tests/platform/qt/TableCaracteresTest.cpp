// A text of printable characters is laid out from its font's table of
// characters, each laid out alone, and the kerning of the pairs its family
// kerns: its width must be that of Qt's layout of the whole text, its glyphs
// stamped where the painter draws them, and a font's texts must cost the
// layouts of its characters and pairs, not one each.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/Polices.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"

using namespace platform;

namespace {

struct CasTable {
    const char* nom;
    uint8_t style;
    int32_t hauteur;
};

// Faces of the suite (arial is Liberation Sans, kerned; varnosti cao draws
// its 163 as the ohm sign), bold and italic, a negative (character) height,
// from a few pixels to the largest glyphs Qt keeps rendered.
const CasTable PolicesTable[] = {{"arial", 0, 9},          {"arial", fsBold, 14},          {"arial", 0, -20},
                             {"times new roman", fsItalic, 17}, {"times new roman", 0, 33}, {"courier new", 0, 12},
                             {"varnosti cao", 0, 15},  {"police inconnue", fsBold, 26}, {"arial", fsItalic, 60}};

// Printable characters, capitals and the pairs fonts kern most ("AV",
// "To", "LT", "Y."), ligatures ("fi", "ffl"), and now and then a character
// past ASCII (laid out whole).
std::string TexteDeTable(std::mt19937& r)
{
    static const char* const morceaux[] = {"AV", "To", "LT", "Y.", "fi", "ffl", "WAVE", "r,", "F.", "\u00E9", "k\u00A3"};
    std::string t;
    const int n = 1 + static_cast<int>(r() % 30);
    while (static_cast<int>(t.size()) < n) {
        const unsigned k = r() % 10;
        if (k == 0)
            t += morceaux[r() % std::size(morceaux)];
        else if (k < 6)
            t += static_cast<char>('A' + r() % 26);
        else
            t += static_cast<char>(0x20 + r() % 95);
    }
    return t;
}

void ChoisirPoliceTable(TCanvas& c, const CasTable& p)
{
    c.Font.Name = p.nom;
    c.Font.Style = p.style;
    c.Font.Height = p.hauteur;
}

} // namespace

TEST(TableCaracteres, LaLargeurEstCelleDeLaMiseEnPageDeQt)
{
    std::mt19937 r(7);
    const auto c = TCanvasQt::SurNouvelleImage(4, 4);
    for (const CasTable& p : PolicesTable) {
        ChoisirPoliceTable(*c, p);
        const QFontMetrics fm(c->PoliceQt(), c->ImageQt());
        for (int i = 0; i < 600; ++i) {
            const std::string t = TexteDeTable(r);
            ASSERT_EQ(c->TextWidth(t), fm.horizontalAdvance(QString::fromStdString(TexteAffiche(p.nom, t))))
                << p.nom << " " << p.hauteur << " [" << t << "]";
        }
    }
}

TEST(TableCaracteres, UnTexteDessineUneFoisEnNombreEstLesPixelsDuPeintre)
{
    // Texts drawn once each in number, straight and by quarter turns, in
    // every alignment and across the edges: their glyphs' stamps, shared by
    // the font's texts, give the pixels Qt's painter draws.
    for (const CasTable& p : PolicesTable)
        for (const int32_t angle : {0, 900, 1800, 2700}) {
            SCOPED_TRACE(testing::Message() << p.nom << " " << p.hauteur << " angle " << angle);
            auto dessin = [&](TCanvas& t) {
                std::mt19937 r(static_cast<unsigned>(angle + p.hauteur));
                ChoisirPoliceTable(t, p);
                t.Font.Escapement = angle;
                t.Brush.Style = bsClear;
                const int aligns[] = {0, AlignCentre, AlignDroite | AlignBas, AlignLigneBase};
                for (int i = 0; i < 60; ++i) {
                    t.Font.Color = i % 3 ? 0x800000 : 0x0000C0;
                    t.TextAlign = aligns[i % 4];
                    t.TextOut(static_cast<int>(r() % 640) - 20, static_cast<int>(r() % 440) - 20, TexteDeTable(r));
                }
            };
            const auto propre = TCanvasQt::SurNouvelleImage(600, 400);
            propre->DessinEnNombre(true);
            dessin(*propre);
            propre->DessinEnNombre(false);
            QImage peintre(600, 400, QImage::Format_RGB32);
            peintre.fill(Qt::white);
            {
                QPainter q(&peintre);
                TCanvasQt prete(&q);
                dessin(prete);
            }
            QImage blanc(600, 400, QImage::Format_RGB32);
            blanc.fill(Qt::white);
            ASSERT_GT(outils::PartDifferente(peintre, blanc, 0), 0.005);
            EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), peintre, 0), 0.0);
        }
}

TEST(TableCaracteres, UnePoliceCouteSesCaracteresEtSesPairesPasSesTextes)
{
    // Names by the thousand, each measured and drawn once in number, in a
    // font of their own each time: the layouts are those of the characters
    // and of the pairs the family kerns, the stamps those of the glyphs, so
    // that four times the names cost no more of either.
    std::mt19937 r(11);
    auto couts = [&r](int n, int32_t hauteur) {
        const auto c = TCanvasQt::SurNouvelleImage(800, 600);
        c->DessinEnNombre(true);
        c->Font.Name = "arial";
        c->Font.Height = hauteur;
        c->Brush.Style = bsClear;
        const uint64_t misesEnPage = TCanvasQt::TextesMisEnPage(), pixels = TCanvasQt::PixelsPochoirs();
        for (int i = 0; i < n; ++i) {
            std::string nom = "N" + std::to_string(i) + "_";
            for (int k = 0; k < 28; ++k)
                nom += static_cast<char>('A' + r() % 26);
            c->TextOut(static_cast<int>(r() % 700), static_cast<int>(r() % 560), nom);
        }
        c->DessinEnNombre(false);
        return std::pair{TCanvasQt::TextesMisEnPage() - misesEnPage, TCanvasQt::PixelsPochoirs() - pixels};
    };
    const auto [misesPetit, pixelsPetit] = couts(1000, 15);
    const auto [misesGrand, pixelsGrand] = couts(4000, 16);
    EXPECT_LT(misesPetit, 1000u);
    EXPECT_LT(misesGrand, 1000u);
    EXPECT_LT(pixelsGrand, pixelsPetit * 3 / 2);
}
