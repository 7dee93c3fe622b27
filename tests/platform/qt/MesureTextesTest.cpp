// Texts are measured once per text, font and size, and numbers from their
// digits' advances: the widths must stay those of Qt's own layout, and a long
// list of different texts must cost one layout each, never more.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/Polices.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"
#include "../../support/CoutLineaire.h"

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

// The time of faire(600 sizes, first) against faire(150 sizes, first), each
// run in sizes none of the runs before used.
double RapportDeTaillesNeuves(const std::function<void(int, int)>& faire)
{
    int premiere = 1000;
    auto suivantes = [&premiere](int n) {
        premiere += n;
        return premiere - n;
    };
    return essai::RapportDurees([&] { faire(150, suivantes(150)); }, [&] { faire(600, suivantes(600)); });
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
                    // A cell of a few pixels is measured as it is drawn, a
                    // streak of the estimated length.
                    if (std::abs(p.hauteur) <= TCanvasQt::HauteurTexteTrait && FabriqueBitmapCanvasDefinie()) {
                        EXPECT_EQ(c->TextWidth(t), EstimerTexte(c->Font, t).Largeur);
                        EXPECT_EQ(c->TextHeight(t), std::abs(p.hauteur));
                        continue;
                    }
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
        // A text of a few pixels is measured by the estimate it is drawn by.
        if (std::abs(p.hauteur) <= TCanvasQt::HauteurTexteTrait && FabriqueBitmapCanvasDefinie())
            continue;
        std::vector<std::string> nombres;
        for (int i = 0; i < 2000; ++i)
            nombres.push_back(std::to_string(i));
        for (const char* n : {"00", "2097152", "1111111111", "98765432109876543210"})
            nombres.push_back(n);
        for (const std::string& n : nombres)
            ASSERT_EQ(c->TextWidth(n), LargeurQt(f, c->ImageQt(), p.nom, n)) << p.nom << " " << p.hauteur << " " << n;
    }
}

TEST(MesureTextes, LesNombresDeCentTaillesCoutentLeursChiffresSeulsParTaille)
{
    // A document of pin numbers in a hundred sizes of one family: at each
    // size its ten digits laid out alone, their pairs told once by the
    // family, not a hundred pairs laid out again at every size. The widths
    // stay the layout's.
    const auto c = TCanvasQt::SurNouvelleImage(4, 4);
    c->Font.Name = "arial";
    c->Font.Style = fsItalic;
    constexpr int Tailles = 100;
    const uint64_t avant = TCanvasQt::TextesMisEnPage();
    for (int h = 10; h < 10 + Tailles; ++h) {
        c->Font.Height = h;
        for (int i = 0; i < 100; ++i)
            c->TextWidth(std::to_string(i));
    }
    EXPECT_LT(TCanvasQt::TextesMisEnPage() - avant, uint64_t{Tailles} * 20);
    for (const int h : {10, 57, 10 + Tailles - 1}) {
        c->Font.Height = h;
        const QFont f = c->PoliceQt();
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(c->TextWidth(std::to_string(i)), LargeurQt(f, c->ImageQt(), "arial", std::to_string(i))) << h;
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

    // Names: one layout for each new one at most (its characters' table
    // lays most out with none), none for one measured again.
    EXPECT_LE(misesEnPage([&] {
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
        EXPECT_LE(misesEnPage([&] {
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

TEST(MesureTextes, UnePoliceInconnueEstResolueUneFois)
{
    // Names no system has, interleaved with known ones, at several heights
    // and both angles: the width is Qt's layout in the family they resolve
    // to, and a text measured under one unknown name is not laid out again
    // under another.
    const auto c = TCanvasQt::SurNouvelleImage(4, 4);
    const char* const noms[] = {"Police inconnue 1", "arial", "Police inconnue 2", "varnosti cao", "Police inconnue 1",
                                "courier new", "POLICE INCONNUE 3", "times new roman"};
    for (const int32_t hauteur : {9, 31, 300})
        for (const int32_t angle : {0, 900})
            for (const char* nom : noms)
                for (const char* t : {"AV Te office", "10 k\u00A3", "PLAVIREX 71"}) {
                    c->Font.Name = nom;
                    c->Font.Style = 0;
                    c->Font.Height = hauteur;
                    c->Font.Escapement = angle;
                    EXPECT_EQ(c->TextWidth(t), LargeurQt(c->PoliceQt(), c->ImageQt(), nom, t))
                        << nom << " " << hauteur << " " << t;
                }
    c->Font.Height = 23;
    c->Font.Name = "Police inconnue 0";
    c->TextWidth("Un texte sous mille noms");
    const uint64_t avant = TCanvasQt::TextesMisEnPage();
    for (int i = 1; i < 1000; ++i) {
        c->Font.Name = "Police inconnue " + std::to_string(i);
        c->TextWidth("Un texte sous mille noms");
    }
    EXPECT_EQ(TCanvasQt::TextesMisEnPage() - avant, 0u);
}

TEST(MesureTextes, LaMesureDesDocumentsEstFaiteUneFoisParTextePoliceEtTaille)
{
    // A document's texts measured again and again (its extent, each
    // selection): once each, many more than a canvas keeps in its tables,
    // and the same size as the first time. Two sizes of document: the
    // layouts grow as the texts, not more.
    InstallerFabriqueBitmapQt();
    auto couts = [](int n) {
        std::vector<std::pair<TFont, std::string>> textes;
        for (int i = 0; i < n; ++i) {
            TFont f;
            f.Name = i % 7 == 0 ? "Police inconnue " + std::to_string(i) : i % 2 ? "arial" : "courier new";
            f.Height = 200 + i % 5;
            f.Style = i % 3 == 0 ? fsBold : 0;
            textes.emplace_back(f, "Texte de document " + std::to_string(n) + "_" + std::to_string(i));
        }
        std::vector<TTailleTexte> premieres;
        const uint64_t avant = TCanvasQt::TextesMisEnPage();
        for (const auto& [f, t] : textes)
            premieres.push_back(MesurerTexte(f, t));
        const uint64_t premiere = TCanvasQt::TextesMisEnPage() - avant;
        for (int passe = 0; passe < 2; ++passe)
            for (size_t i = 0; i < textes.size(); ++i) {
                const TTailleTexte m = MesurerTexte(textes[i].first, textes[i].second);
                EXPECT_EQ(m.Largeur, premieres[i].Largeur);
                EXPECT_EQ(m.Hauteur, premieres[i].Hauteur);
            }
        return std::pair{premiere, TCanvasQt::TextesMisEnPage() - avant - premiere};
    };
    const auto [petit, petitEncore] = couts(3000);
    const auto [grand, grandEncore] = couts(12000);
    EXPECT_LE(petit, 3000u);
    EXPECT_LE(grand, 12000u);
    EXPECT_EQ(petitEncore, 0u);
    EXPECT_EQ(grandEncore, 0u);
}

namespace {

// Five names that resolve to five fonts (the suite's own font apart from
// arial, whose texts change), the fifth under a new unknown name each time.
std::string NomPolice(int i)
{
    static const char* const connus[] = {"arial", "times new roman", "courier new", "varnosti cao"};
    return i % 5 < 4 ? connus[i % 5] : "Police inconnue " + std::to_string(i);
}

} // namespace

TEST(MesureTextes, LesPolicesFaitesSontCellesDesClesDistinctesPasDesTextes)
{
    // Texts in many more fonts and heights than a few hundred, met in no
    // order and again: a font is made once per family, style and height,
    // whatever the number of texts and of unknown names. Two counts of
    // texts over the same fonts make as many fonts.
    constexpr int Hauteurs = 700;
    constexpr int Cles = 5 * Hauteurs;
    for (const int textes : {Cles, 4 * Cles}) {
        const auto c = TCanvasQt::SurNouvelleImage(4, 4);
        const uint64_t avant = TCanvasQt::PolicesFaites();
        for (int passe = 0; passe < 2; ++passe)
            for (int i = 0; i < textes; ++i) {
                // Strided so that each font comes back after all the others.
                const int k = (i * 11) % Cles;
                c->Font.Name = NomPolice(k % 5 == 4 ? k + 5 * Cles * (i / Cles + 1) : k);
                c->Font.Style = 0;
                c->Font.Height = 10 + k / 5;
                c->TextWidth("Texte " + std::to_string(i % 50));
            }
        EXPECT_EQ(TCanvasQt::PolicesFaites() - avant, uint64_t{Cles}) << textes;
    }
}

TEST(MesureTextes, UnTextePasseParMillePolicesEstDessineCommeParUnCanvasNeuf)
{
    // One canvas draws texts in thousands of fonts, heights and styles, the
    // styles of one pass coming back in a later one: its fonts are kept,
    // let go and found again. The same texts drawn each by a canvas of its
    // own, an unknown name given as the family it stands for: the same
    // pixels.
    constexpr int Hauteurs = 120;
    constexpr int Cles = 5 * Hauteurs;
    static constexpr uint8_t Styles[] = {0,           fsBold,     fsItalic,   fsUnderline, fsStrikeOut, fsBold | fsItalic,
                                         fsBold | fsUnderline, fsItalic | fsStrikeOut, 0, fsBold};
    auto placer = [](TCanvas& c, int i, bool famille) {
        const int k = (i * 11) % Cles;
        const std::string nom = NomPolice(k);
        c.Font.Name = famille && k % 5 == 4 ? FamillePolice(nom) : nom;
        c.Font.Style = Styles[i / Cles];
        c.Font.Height = 5 + k / 5;
        c.Font.Color = i % 2 ? 0x0000C0 : 0x006000;
        c.Font.Escapement = i % 4 == 1 ? 900 : 0;
        c.Brush.Style = bsClear;
        c.TextAlign = AlignGauche | AlignHaut;
        c.TextOut((i * 571) % 1450 - 50, (i * 337) % 1050 - 50, i % 2 ? "Ag\u00A3 1" : "Wx");
    };
    // Each pass on a picture of its own, so that no pass hides another.
    const auto un = TCanvasQt::SurNouvelleImage(1400, 1000, 0xFFFFFF);
    for (int passe = 0; passe < static_cast<int>(std::size(Styles)); ++passe) {
        un->ImageQt()->fill(Qt::white);
        for (int i = passe * Cles; i < (passe + 1) * Cles; ++i)
            placer(*un, i, false);
        QImage reference(1400, 1000, QImage::Format_RGB32);
        reference.fill(Qt::white);
        for (int i = passe * Cles; i < (passe + 1) * Cles; ++i) {
            TCanvasQt neuf(&reference);
            placer(neuf, i, true);
        }
        EXPECT_EQ(outils::PartDifferente(*un->ImageQt(), reference, 0), 0.0) << passe;
    }
}

TEST(MesureTextes, UnePolicePasseeLaTailleDeReferenceALesMetriquesDeSonMoteur)
{
    // Past the reference size, a font of a TrueType family takes its ascent
    // and descent from the family's, scaled: they must be the ones its own
    // font engine gives, at every size and in every style, an unknown name
    // and the suite's own font included.
    const auto c = TCanvasQt::SurNouvelleImage(4, 4);
    std::vector<int32_t> hauteurs;
    for (int32_t h = 65; h < 4000; h = h * 6 / 5 + 1)
        hauteurs.insert(hauteurs.end(), {-h, h + 3});
    for (const char* nom : {"arial", "times new roman", "courier new", "varnosti cao", "Police inconnue 7"})
        for (const uint8_t style : {uint8_t{0}, uint8_t{fsBold}, uint8_t{fsItalic}, uint8_t{fsBold | fsItalic}})
            for (const int32_t h : hauteurs) {
                c->Font.Name = nom;
                c->Font.Style = style;
                c->Font.Height = h;
                c->Font.Escapement = 0;
                const QFontMetrics fm(c->PoliceQt(), c->ImageQt());
                SCOPED_TRACE(std::string(nom) + " " + std::to_string(style) + " " + std::to_string(h));
                EXPECT_EQ(c->TextHeight("x"), fm.ascent() + fm.descent());
                // A number written from its top has its baseline its ascent
                // below; the box of its ink tells it.
                QRect encre;
                for (char d = '0'; d <= '9'; ++d)
                    encre = encre.united(fm.boundingRect(QChar(d)));
                EXPECT_EQ(c->EncreNombre(0, 0, "8").top(), fm.ascent() + encre.top() - 1);
            }
}

TEST(MesureTextes, UnLongTexteEnMilleTaillesNeChargeAucunePolice)
{
    // Long names at a deep zoom, each in a size of its own, are laid out and
    // drawn from their family's reference: their fonts load no engine, and
    // four times as many sizes cost about four times as much, not sixteen
    // (each engine Qt keeps walked again at every new one).
    const std::string nom(80, 'N');
    auto dessiner = [&nom](int tailles, int premiere) {
        const auto c = TCanvasQt::SurNouvelleImage(300, 200, 0xFFFFFF);
        for (int i = 0; i < tailles; ++i) {
            c->Font.Name = i % 2 ? "arial" : "times new roman";
            c->Font.Style = 0;
            c->Font.Height = -(premiere + i);
            c->Font.Color = 0;
            c->Font.Escapement = i % 3 == 1 ? 900 : 0;
            c->Brush.Style = bsClear;
            c->TextAlign = AlignGauche | AlignHaut;
            c->TextOut(-(i % 50) * 4, 150 - (i % 7) * 10, nom);
        }
    };
    // The families measured first, as the estimate measures them once.
    dessiner(4, 10);
    const uint64_t faites = TCanvasQt::PolicesFaites(), chargees = TCanvasQt::PolicesChargees();
    dessiner(600, 100);
    EXPECT_EQ(TCanvasQt::PolicesFaites() - faites, 600u);
    EXPECT_EQ(TCanvasQt::PolicesChargees(), chargees);
    EXPECT_LT(RapportDeTaillesNeuves(dessiner), 16.0);
}

TEST(MesureTextes, DesTextesCourtsEnMilleTaillesSontMesuresCommeQtSansMiseEnPageParTaille)
{
    // Pin names and numbers zoomed past the glyphs Qt keeps rendered, each
    // size a font of its own: measured from their family's characters and
    // pairs, with no layout at each size, and the widths those of Qt's
    // layout at that size, hinting and kerning included, at small sizes too.
    const char* const courts[] = {"AVATAR", "WAVE 71", "To", "LT", "R12", "PLAVIREX", "1234567890", "Yo.", "N17_KTAV"};
    const char* const familles[] = {"arial", "times new roman", "courier new", "verdana"};
    const uint8_t styles[] = {0, fsBold, fsItalic, fsBold | fsItalic};
    auto mesurer = [&](int tailles, int premiere) {
        const auto c = TCanvasQt::SurNouvelleImage(4, 4);
        for (int i = 0; i < tailles; ++i) {
            c->Font.Name = familles[i % 4];
            c->Font.Style = styles[(i / 4) % 4];
            c->Font.Height = i % 3 ? -(premiere + i) : premiere + i;
            for (const char* t : courts)
                c->TextWidth(t);
        }
    };
    // The families and their pairs told first, as a first paint tells them.
    mesurer(64, 100);
    const uint64_t avant = TCanvasQt::TextesMisEnPage();
    mesurer(600, 200);
    EXPECT_LT(TCanvasQt::TextesMisEnPage() - avant, 60u);
    EXPECT_LT(RapportDeTaillesNeuves(mesurer), 16.0);

    const auto c = TCanvasQt::SurNouvelleImage(4, 4);
    for (const char* nom : familles)
        for (const uint8_t style : styles)
            for (int h = 5; h < 3000; h += h < 200 ? 3 : 61)
                for (const int32_t hauteur : {-h, h}) {
                    c->Font.Name = nom;
                    c->Font.Style = style;
                    c->Font.Height = hauteur;
                    const QFont f = c->PoliceQt();
                    for (const char* t : courts)
                        ASSERT_EQ(c->TextWidth(t), LargeurQt(f, c->ImageQt(), nom, t))
                            << nom << " " << int(style) << " " << hauteur << " [" << t << "]";
                }
}

TEST(MesureTextes, DeLongsTextesDroitsSontPlacesParLaTableAuxPixelsDuPeintre)
{
    // A sheet of framed notes seen whole: long straight texts, each in a
    // size of its own, most wider than the window and running out of it.
    // Their font's table places them: no layout at their first drawing,
    // and the pixels a lent painter draws with Qt's own layout, drawn once
    // or again.
    const std::string phrase = "AVATAR To LT WAVE 71 Yo. 1234567890 fee TAVERNE Wa-Va ";
    const std::string texte = (phrase + phrase).substr(0, 100);
    const char* const familles[] = {"arial", "times new roman", "courier new", "verdana"};
    const uint8_t styles[] = {0, fsBold, fsItalic, fsBold | fsItalic};
    auto dessiner = [&](TCanvas& c, int passes, bool essai = false) {
        for (int passe = 0; passe < passes; ++passe)
            for (int i = 0; i < 48; ++i) {
                c.Font.Name = familles[i % 4];
                c.Font.Style = styles[(i / 4) % 4];
                c.Font.Height = essai ? -(3 + i % 5) : i % 3 ? -(8 + i) : 9 + i;
                c.Font.Color = i % 2 ? 0x0000C0 : 0x006000;
                c.Font.Escapement = 0;
                c.Brush.Style = bsClear;
                c.TextAlign = AlignGauche | AlignHaut;
                c.TextOut((i * 131) % 700, (i * 53) % 560, texte);
            }
    };
    // The families and their pairs told first, at other sizes.
    dessiner(*TCanvasQt::SurNouvelleImage(1600, 600, 0xFFFFFF), 1, true);
    for (const int passes : {1, 2}) {
        const auto propre = TCanvasQt::SurNouvelleImage(1600, 600, 0xFFFFFF);
        const uint64_t avant = TCanvasQt::TextesMisEnPage();
        dessiner(*propre, 1);
        if (passes == 1)
            EXPECT_EQ(TCanvasQt::TextesMisEnPage() - avant, 0u);
        else
            dessiner(*propre, 1);
        QImage image(1600, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TCanvasQt prete(&p);
            dessiner(prete, passes);
        }
        EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0) << passes;
    }
}
