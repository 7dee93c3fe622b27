// Texts are measured once per text, font and size, and numbers from their
// digits' advances: the widths must stay those of Qt's own layout, and a long
// list of different texts must cost one layout each, never more.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/Polices.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"

using namespace platform;

namespace {

struct TCasPolice {
    const char* nom;
    uint8_t style;
    int32_t hauteur;
};

// Fonts a document uses (arial is Liberation Sans, kerned), at the heights a
// pad number gets at every zoom, a text's measuring height and a negative
// (character) height.
const TCasPolice Polices[] = {
    {"arial", 0, 1},       {"arial", 0, 7},         {"arial", fsBold, 13},  {"arial", fsBold, 25},
    {"arial", 0, 60},      {"arial", fsItalic, 150}, {"arial", 0, 300},     {"arial", fsBold, -20},
    {"varnosti cao", 0, 40}, {"courier new", 0, 18}, {"MS Sans Serif", fsBold | fsUnderline, 11},
};

// Numbers, kerned pairs ("AV", "Te", "11" in some faces), a ligature
// ("fi"), the ohm sign of varnosti cao, accents and spaces.
const char* const Textes[] = {"0",      "1",     "11",       "7",    "1234567890", "486059", "869690", "007",
                              "AV",     "Te",    "fi",       "office", "a",        "PLAVIREX", "R12", "1A",
                              "10 k£",  "éàü",   " 1",       "1 ",   "",           "WAVE 71", "9.5", "-1"};

int LargeurQt(const QFont& f, const QPaintDevice* d, const std::string& nom, const std::string& texte)
{
    return QFontMetrics(f, d).horizontalAdvance(QString::fromStdString(TexteAffiche(nom, texte)));
}

} // namespace

TEST(MesureTextes, LaMesureEstCelleDeLaMiseEnPageDeQt)
{
    // Turned or not, measured first, again from the table, and after a
    // thousand other texts: always the plain layout's width.
    const auto c = TCanvasQt::SurNouvelleImage(4, 4);
    int n = 0;
    for (const TCasPolice& p : Polices)
        for (const int32_t angle : {0, 900}) {
            ++n;
            c->Font.Name = p.nom;
            c->Font.Style = p.style;
            c->Font.Height = p.hauteur;
            c->Font.Escapement = angle;
            const QFont f = c->PoliceQt();
            const QFontMetrics fm(f, c->ImageQt());
            for (int passe = 0; passe < 3; ++passe) {
                for (const char* t : Textes) {
                    SCOPED_TRACE(std::string(p.nom) + " " + std::to_string(p.hauteur) + " [" + t + "] passe "
                                 + std::to_string(passe));
                    EXPECT_EQ(c->TextWidth(t), LargeurQt(f, c->ImageQt(), p.nom, t));
                    EXPECT_EQ(c->TextHeight(t), fm.ascent() + fm.descent());
                }
                if (passe == 1 && n % 5 == 1)
                    for (int i = 0; i < 4200; ++i)
                        c->TextWidth("R" + std::to_string(i));
            }
        }
}

TEST(MesureTextes, LesNombresSontMesuresCommeQtLesMetEnPage)
{
    // Every number up to a few thousand, and large ones, in the faces and
    // sizes of pad and pin numbers: the sum of the digits' advances is the
    // layout's width.
    const auto c = TCanvasQt::SurNouvelleImage(4, 4);
    for (const TCasPolice& p : Polices) {
        c->Font.Name = p.nom;
        c->Font.Style = p.style;
        c->Font.Height = p.hauteur;
        c->Font.Escapement = 0;
        const QFont f = c->PoliceQt();
        std::vector<std::string> nombres;
        for (int i = 0; i < 2000; ++i)
            nombres.push_back(std::to_string(i));
        for (const char* n : {"00", "2097152", "1111111111", "98765432109876543210"})
            nombres.push_back(n);
        for (const std::string& n : nombres)
            ASSERT_EQ(c->TextWidth(n), LargeurQt(f, c->ImageQt(), p.nom, n)) << p.nom << " " << p.hauteur << " " << n;
    }
}

TEST(MesureTextes, NTextesDifferentsCoutentNMisesEnPage)
{
    const auto c = TCanvasQt::SurNouvelleImage(4, 4);
    c->Font.Name = "arial";
    c->Font.Style = fsBold;
    c->Font.Height = 17;
    auto misesEnPage = [&](auto&& mesurer) {
        const uint64_t avant = TCanvasQt::TextesMisEnPage();
        mesurer();
        return TCanvasQt::TextesMisEnPage() - avant;
    };

    // Twenty thousand pad numbers: the advances of the ten digits and the
    // check of their pairs, not a layout each.
    EXPECT_LT(misesEnPage([&] {
                  for (int i = 1; i <= 20000; ++i)
                      c->TextWidth(std::to_string(i));
              }),
              200u);

    // Names: one layout for each new one, none for one measured again.
    EXPECT_EQ(misesEnPage([&] {
                  for (int i = 0; i < 3000; ++i)
                      c->TextWidth("U" + std::to_string(i));
              }),
              3000u);
    EXPECT_EQ(misesEnPage([&] {
                  for (int i = 0; i < 3000; ++i)
                      c->TextWidth("U" + std::to_string(i));
              }),
              0u);

    // The texts drawn all the time stay when a long list of others passes:
    // a full table is not emptied at once.
    std::vector<std::string> courants;
    for (int i = 0; i < 500; ++i)
        courants.push_back("C" + std::to_string(i));
    for (const auto& t : courants)
        c->TextWidth(t);
    for (int tour = 0; tour < 3; ++tour) {
        EXPECT_EQ(misesEnPage([&] {
                      for (int i = 0; i < 2500; ++i)
                          c->TextWidth("V" + std::to_string(tour) + "_" + std::to_string(i));
                  }),
                  2500u);
        EXPECT_EQ(misesEnPage([&] {
                      for (const auto& t : courants)
                          c->TextWidth(t);
                  }),
                  0u)
            << tour;
    }
}

TEST(MesureTextes, UnTexteDessineUneFoisPuisSouventGardeSesPixels)
{
    // Drawn in place the first time and from its stamp afterwards, on our
    // own picture; drawn by a lent painter each time: the same pixels,
    // whatever the number of drawings.
    auto dessiner = [](TCanvas& c, int passes) {
        for (int passe = 0; passe < passes; ++passe)
            for (int i = 0; i < 40; ++i) {
                c.Font.Name = "arial";
                c.Font.Style = i % 2 ? fsBold : 0;
                c.Font.Height = 9 + i % 13;
                c.Font.Color = i % 3 ? 0x0000C0 : 0x006000;
                c.Brush.Style = bsClear;
                c.TextAlign = AlignCentre | AlignHaut;
                c.TextOut(30 + (i % 8) * 45, 20 + (i / 8) * 30, std::to_string(1000 * passe + i * 37));
                c.TextOut(30 + (i % 8) * 45, 35 + (i / 8) * 30, "N" + std::to_string(i % 5));
            }
    };
    for (const int passes : {1, 2, 3}) {
        const auto propre = TCanvasQt::SurNouvelleImage(400, 180);
        dessiner(*propre, passes);
        QImage image(400, 180, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TCanvasQt prete(&p);
            dessiner(prete, passes);
        }
        EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0) << passes;
    }
}

TEST(MesureTextes, LaMesurePartageeEstCelleDUnCanvasNeuf)
{
    // One kept canvas measures for the documents' texts: what a canvas made
    // for each text gave, whatever was measured before it.
    InstallerFabriqueBitmapQt();
    for (const TCasPolice& p : Polices)
        for (const char* t : Textes) {
            TFont f;
            f.Name = p.nom;
            f.Style = p.style;
            f.Height = p.hauteur;
            f.Escapement = 900;
            const auto neuf = CreerBitmapCanvas(1, 1);
            neuf->Font = f;
            neuf->Font.Escapement = 0;
            const TTailleTexte m = MesurerTexte(f, t);
            EXPECT_EQ(m.Largeur, neuf->TextWidth(t)) << p.nom << " " << p.hauteur << " " << t;
            EXPECT_EQ(m.Hauteur, neuf->TextHeight(t)) << p.nom << " " << p.hauteur << " " << t;
        }
}
