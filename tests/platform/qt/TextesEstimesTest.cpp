// Texts too small to read are drawn as a streak of their estimated length,
// texts off the picture are left by that estimate before any layout, and a
// document's texts are estimated from their characters' advances: at a size
// where glyphs are read, the picture is the one Qt's own layout gives.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <set>
#include <string>
#include <gtest/gtest.h>

#include "platform/Polices.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"

using namespace platform;

namespace {

constexpr TColor Rouge = 0x0000FF;

void Police(TCanvas& c, const char* nom, int32_t hauteur, int32_t angle = 0)
{
    c.Font.Name = nom;
    c.Font.Style = 0;
    c.Font.Height = hauteur;
    c.Font.Escapement = angle;
    c.Font.Color = Rouge;
    c.Brush.Style = bsClear;
}

// A 200 x 100 picture whose families' advances for the estimate are
// measured once beforehand, off it, so that what a test counts after is
// the texts' own cost.
std::unique_ptr<TCanvasQt> ImageFamillesMesurees(const char* const (&noms)[4])
{
    auto c = TCanvasQt::SurNouvelleImage(200, 100);
    for (const char* nom : noms)
        for (const int32_t hauteur : {20, -20}) {
            Police(*c, nom, hauteur);
            c->TextOut(10000, 10000, "N0123456789_WAVE");
        }
    return c;
}

} // namespace

TEST(TextesEstimes, UnTexteDeQuelquesPixelsEstUnTraitSansMiseEnPage)
{
    InstallerFabriqueBitmapQt();
    for (const int32_t angle : {0, 900}) {
        SCOPED_TRACE(angle);
        // The characters' advances are measured once; another text of the
        // same characters, drawn and measured, is laid out nowhere.
        const auto avantPremier = TCanvasQt::SurNouvelleImage(300, 300);
        Police(*avantPremier, "arial", 3, angle);
        avantPremier->TextOut(150, 150, "PLAVIREX 5.2");
        const auto c = TCanvasQt::SurNouvelleImage(300, 300);
        Police(*c, "arial", 3, angle);
        const uint64_t avant = TCanvasQt::TextesMisEnPage();
        c->TextOut(150, 150, "5.2 PLAVIREX LIVRE");
        const int32_t w = c->TextWidth("5.2 PLAVIREX LIVRE");
        EXPECT_EQ(TCanvasQt::TextesMisEnPage(), avant);
        TFont f = c->Font;
        EXPECT_EQ(w, EstimerTexte(f, "5.2 PLAVIREX LIVRE").Largeur);
        // About the length the glyphs would take (Arial's advances, about
        // half the cell each).
        EXPECT_GT(w, 18 * 3 / 4);
        EXPECT_LT(w, 18 * 3);
        // One line of the text's colour, as long as its measure, from the
        // reference point along the text.
        const QImage& im = *c->ImageQt();
        std::set<int> lignes, colonnes;
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (const QRgb p = im.pixel(x, y) & 0xFFFFFFu; p != 0xFFFFFFu) {
                    EXPECT_EQ(p, 0xFF0000u) << x << "," << y;
                    lignes.insert(y);
                    colonnes.insert(x);
                    ++n;
                }
        EXPECT_EQ(n, w);
        if (angle == 0) {
            EXPECT_EQ(lignes.size(), 1u);
            EXPECT_EQ(*colonnes.begin(), 150);
            EXPECT_EQ(*lignes.begin() - 150, 1);
        } else {
            EXPECT_EQ(colonnes.size(), 1u);
            EXPECT_EQ(*lignes.begin(), 150 - w);
            EXPECT_EQ(*lignes.rbegin(), 149);
        }
    }
}

TEST(TextesEstimes, UnTexteLisiblePresDuBordGardeSesPixels)
{
    // Long texts whose start, end or middle only is on the picture, in every
    // alignment, turned or not, at sizes that are read: the small picture
    // shows what the same texts give on a picture large enough to hold them
    // whole, where nothing is left by the estimate.
    InstallerFabriqueBitmapQt();
    const std::string texte = "WAVE AVATAR To office 10 k\u00A3 " + std::string(30, 'W') + " fin";
    const int decalage = 1000;
    for (const int32_t hauteur : {5, 9, 14, 25, -14})
        for (const int32_t angle : {0, 900})
            for (const uint8_t align :
                 {uint8_t(0), uint8_t(AlignCentre | AlignBas), uint8_t(AlignDroite | AlignLigneBase)}) {
                SCOPED_TRACE(std::to_string(hauteur) + " " + std::to_string(angle) + " " + std::to_string(align));
                const auto petit = TCanvasQt::SurNouvelleImage(120, 120);
                const auto grand = TCanvasQt::SurNouvelleImage(120 + 2 * decalage, 120 + 2 * decalage);
                for (TCanvasQt* c : {petit.get(), grand.get()}) {
                    const int o = c == grand.get() ? decalage : 0;
                    Police(*c, "arial", hauteur, angle);
                    c->TextAlign = align;
                    const int32_t w = c->TextWidth(texte);
                    // Just off each edge, by a pixel or by the whole length.
                    for (const int d : {-w - 1, -w + 3, -w / 2, 3, 117, 121, w / 2 + 119})
                        for (const int e : {-1, 60, 119, 121}) {
                            c->TextOut(o + d, o + e, texte);
                            c->TextOut(o + e, o + d, texte);
                        }
                }
                const QImage attendu = grand->ImageQt()->copy(decalage, decalage, 120, 120);
                EXPECT_EQ(outils::PartDifferente(*petit->ImageQt(), attendu, 0), 0.0);
            }
}

TEST(TextesEstimes, UnTexteHorsDeLImageNeFaitPasSaPolice)
{
    // Texts in as many heights as a deep zoom gives them, each in its own
    // font, all off the picture by a little more than their length: none
    // makes its font, however many heights and texts, and none is drawn.
    // The same texts on the picture make one font per family and height.
    InstallerFabriqueBitmapQt();
    const char* const noms[] = {"arial", "times new roman", "courier new", "Police inconnue 3"};
    for (const int hauteurs : {100, 400}) {
        SCOPED_TRACE(hauteurs);
        const auto c = ImageFamillesMesurees(noms);
        const uint64_t polices = TCanvasQt::PolicesFaites(), misEnPage = TCanvasQt::TextesMisEnPage();
        for (int passe = 0; passe < 2; ++passe)
            for (int i = 0; i < hauteurs; ++i)
                for (int k = 0; k < 4; ++k) {
                    const int32_t hauteur = (k % 2 ? -1 : 1) * (6 + i);
                    Police(*c, noms[k], hauteur, 900 * (i % 4));
                    c->TextAlign = static_cast<uint8_t>(k % 3 == 0 ? 0 : k % 3 == 1 ? AlignCentre | AlignBas : AlignDroite);
                    const std::string texte = "N" + std::to_string(i) + "_WAVE";
                    const int loin = 4 * std::abs(hauteur) * static_cast<int>(texte.size()) + 10;
                    c->TextOut(-loin, 50, texte);
                    c->TextOut(100, 100 + loin, texte);
                }
        EXPECT_EQ(TCanvasQt::PolicesFaites(), polices);
        EXPECT_EQ(TCanvasQt::TextesMisEnPage(), misEnPage);
        EXPECT_EQ(outils::PartDifferente(*c->ImageQt(), *TCanvasQt::SurNouvelleImage(200, 100)->ImageQt(), 0), 0.0);
        for (int i = 0; i < hauteurs; i += hauteurs / 20)
            for (const char* nom : noms) {
                Police(*c, nom, 6 + i);
                c->TextOut(10, 10, "N_WAVE");
            }
        EXPECT_EQ(TCanvasQt::PolicesFaites() - polices, uint64_t{20 * 4});
    }
}

TEST(TextesEstimes, UnTexteAuDessusOuAuDessousDeLImageNeFaitPasSaPolice)
{
    // At a deep zoom the texts above and below the view are left by their
    // family's cell, not by a bound of several heights: a text off the
    // picture's bottom by four and a half heights makes no font, whatever
    // the count of heights, and one off its top by as much neither.
    InstallerFabriqueBitmapQt();
    const char* const noms[] = {"arial", "times new roman", "courier new", "Police inconnue 5"};
    for (const int hauteurs : {60, 240}) {
        SCOPED_TRACE(hauteurs);
        const auto c = ImageFamillesMesurees(noms);
        const uint64_t polices = TCanvasQt::PolicesFaites(), misEnPage = TCanvasQt::TextesMisEnPage();
        for (int i = 0; i < hauteurs; ++i)
            for (int k = 0; k < 4; ++k) {
                const int32_t hauteur = (k % 2 ? -1 : 1) * (40 + 7 * i);
                Police(*c, noms[k], hauteur);
                const std::string texte = "N" + std::to_string(i) + "_WAVE";
                const TTailleTexte t = EstimerTexte(c->Font, texte);
                const int marge = 4 + t.Largeur / 8 + static_cast<int>(texte.size());
                const int loin = 9 * std::abs(hauteur) / 2 + marge + 10;
                c->TextAlign = AlignBas;
                c->TextOut(50, 100 + loin, texte);
                c->TextAlign = 0;
                c->TextOut(50, -loin, texte);
            }
        EXPECT_EQ(TCanvasQt::PolicesFaites(), polices);
        EXPECT_EQ(TCanvasQt::TextesMisEnPage(), misEnPage);
        EXPECT_EQ(outils::PartDifferente(*c->ImageQt(), *TCanvasQt::SurNouvelleImage(200, 100)->ImageQt(), 0), 0.0);
    }
}

TEST(TextesEstimes, UnTextePresDuHautOuDuBasGardeSesPixels)
{
    // Texts whose glyphs reach the picture from above or below by a row or
    // none, in every vertical alignment and in families of tall and short
    // cells: the small picture shows what a large one gives, where nothing
    // is left by the estimate.
    InstallerFabriqueBitmapQt();
    const int decalage = 700;
    for (const char* nom : {"arial", "times new roman", "courier new", "varnosti cao"})
        for (const int32_t hauteur : {9, 30, -30, 120, -150})
            for (const uint8_t align : {uint8_t(0), uint8_t(AlignBas), uint8_t(AlignLigneBase | AlignCentre)}) {
                SCOPED_TRACE(std::string(nom) + " " + std::to_string(hauteur) + " " + std::to_string(align));
                const auto petit = TCanvasQt::SurNouvelleImage(120, 120);
                const auto grand = TCanvasQt::SurNouvelleImage(120 + 2 * decalage, 120 + 2 * decalage);
                for (TCanvasQt* c : {petit.get(), grand.get()}) {
                    const int o = c == grand.get() ? decalage : 0;
                    Police(*c, nom, hauteur);
                    c->TextAlign = align;
                    const int cellule = c->TextHeight("gjpqyAÉ");
                    for (int d = -cellule - 3; d <= cellule + 3; d += std::max(1, cellule / 7)) {
                        c->TextOut(o + 10, o + d, "gjpqy AÉ|");
                        c->TextOut(o + 10, o + 119 + d, "gjpqy AÉ|");
                    }
                }
                const QImage attendu = grand->ImageQt()->copy(decalage, decalage, 120, 120);
                EXPECT_EQ(outils::PartDifferente(*petit->ImageQt(), attendu, 0), 0.0);
            }
}

TEST(TextesEstimes, LEstimationSuitLaMiseEnPageSansUnePoliceParTaille)
{
    // Within a few hundredths of the laid-out length in the fonts a document
    // names (kerned pairs in a row, "WAVE To", the most), proportional to the
    // height, and a thousand heights of a family cost no layout once its
    // characters are known.
    InstallerFabriqueBitmapQt();
    const char* const noms[] = {"arial", "times new roman", "courier new", "varnosti cao", "Police inconnue 7"};
    const char* const textes[] = {"PLAVIREX 5.2", "WAVE To office", "10 k\u00A3 \u00E9t\u00E9", "R1234",
                                  "Un texte de document assez long, comme une note de fabrication."};
    for (const char* nom : noms)
        for (const char* t : textes) {
            TFont f;
            f.Name = nom;
            f.Height = 300;
            const TTailleTexte mesure = MesurerTexte(f, t);
            const TTailleTexte estime = EstimerTexte(f, t);
            EXPECT_NEAR(estime.Largeur, mesure.Largeur, 2 + mesure.Largeur * 6 / 100) << nom << " " << t;
            EXPECT_NEAR(estime.Hauteur, mesure.Hauteur, 2 + mesure.Hauteur * 3 / 100) << nom << " " << t;
            f.Height = 3000;
            const TTailleTexte grand = EstimerTexte(f, t);
            EXPECT_NEAR(grand.Largeur, 10 * estime.Largeur, 10) << nom << " " << t;
            f.Height = -300;
            EXPECT_GT(EstimerTexte(f, t).Largeur, estime.Largeur) << nom << " " << t;
        }
    const uint64_t avant = TCanvasQt::TextesMisEnPage();
    for (int32_t h = 1; h <= 4000; h += 4)
        for (const char* nom : noms) {
            TFont f;
            f.Name = nom;
            f.Height = h;
            EstimerTexte(f, textes[h % 5]);
        }
    EXPECT_EQ(TCanvasQt::TextesMisEnPage(), avant);
    // Empty, and bytes that are no character: measured all the same.
    TFont f;
    f.Name = "arial";
    f.Height = 300;
    EXPECT_EQ(EstimerTexte(f, "").Largeur, 0);
    EXPECT_GT(EstimerTexte(f, std::string("A\xC3") + "B\xE2\x82").Largeur, EstimerTexte(f, "AB").Largeur);
}
