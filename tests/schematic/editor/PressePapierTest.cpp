// A block of the schematic copied to other programs: the metafile's frame is
// the block's size, the ".wmf" and ".emf" files beside the document are read
// by outside converters (emf2svg-conv, wmf2svg, LibreOffice), and in black
// and white the converted drawing holds black strokes and texts only.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "OutilsSupport.h"
#include "support/ComparaisonImages.h"
#include "support/OutilsMetafichiers.h"
#include "schematic/editor/block.h"

using namespace essai_dr;

namespace {

class PressePapier : public TestOutils {
protected:
    ~PressePapier() override
    {
        if (fenetre)
            fenetre->TerminerMode(true);
        BlockPressePapier().FreeObjetPointe();
    }
    // Every kind of object, saved as "amp.dr5", shown at zoom 2 from the
    // origin in an area large enough for the block below.
    TChild& FenetreAmp()
    {
        TChild& w = Ouvrir(Copie("toutes_sortes.dr5", "amp.dr5"), mcOuvrir, 1300, 1900);
        RepondreOK();
        Zoom2();
        return w;
    }
    // The block (2000, 13000)-(12000, 18000), 100 x 50 mm: the horizontal
    // texts and the lines of the six styles.
    void CopierBloc()
    {
        fenetre->MenuCopierBlock();
        const TPoint a{2000, 13000}, b{12000, 18000};
        Bouger(a);
        PresserPix(Pix(a));
        Evenement(QEvent::MouseMove, Pix(b), Qt::NoButton, Qt::LeftButton);
        RelacherPix(Pix(b));
    }
    std::string Chemin(const std::string& nom) const { return (env.home / nom).string(); }
};

int32_t Lire32(const QByteArray& b, int i)
{
    int32_t v = 0;
    std::memcpy(&v, b.constData() + i, 4);
    return v;
}

// Every line drawn with a dotted pen (dots, or dashes and dots) in an
// enhanced metafile: its pen colour, and the background mode and colour that
// fill its gaps, walking the records.
struct TraitPointille {
    uint32_t couleur;
    uint32_t modeFond; // 2: opaque
    uint32_t couleurFond;
};

std::vector<TraitPointille> TraitsPointilles(const QByteArray& emf)
{
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> stylos; // handle -> style, colour
    std::pair<uint32_t, uint32_t> stylo{0, 0};
    uint32_t modeFond = 1, couleurFond = 0xFFFFFF;
    std::vector<TraitPointille> r;
    for (int i = 0; i + 8 <= emf.size();) {
        const uint32_t type = static_cast<uint32_t>(Lire32(emf, i)), taille = static_cast<uint32_t>(Lire32(emf, i + 4));
        if (taille < 8 || i + static_cast<int>(taille) > emf.size())
            break;
        auto champ = [&](int k) { return static_cast<uint32_t>(Lire32(emf, i + 8 + 4 * k)); };
        switch (type) {
        case 38: stylos[champ(0)] = {champ(1), champ(4)}; break;                // EMR_CREATEPEN
        case 37: if (stylos.count(champ(0))) stylo = stylos[champ(0)]; break; // EMR_SELECTOBJECT
        case 18: modeFond = champ(0); break;                                   // EMR_SETBKMODE
        case 25: couleurFond = champ(0); break;                                // EMR_SETBKCOLOR
        case 54: case 4: case 87: case 6: case 89:                             // lines and polylines
            if ((stylo.first & 0xF) == 2 || (stylo.first & 0xF) == 3)
                r.push_back({stylo.second, modeFond, couleurFond});
            break;
        default: break;
        }
        i += static_cast<int>(taille);
    }
    return r;
}

} // namespace

// Both file options on: "amp.dr5" gives "amp.wmf" and "amp.emf" beside it,
// replacing earlier files of those names, and both metafiles are framed at
// the block's 100 x 50 mm; the clipboard offers its three forms.
TEST_F(PressePapier, AmpDonneAmpWmfEtAmpEmfAuCadreDuBloc)
{
    FenetreAmp();
    Option.ExportWMF = true;
    Option.ExportEMF = true;
    Option.Edition.Confirmer = false;
    for (const char* nom : {"amp.wmf", "amp.emf"})
        std::ofstream(Chemin(nom)) << "ancien";
    QGuiApplication::clipboard()->clear();
    CopierBloc();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m->hasFormat("image/emf"));
    EXPECT_TRUE(m->hasFormat("image/svg+xml"));
    EXPECT_TRUE(m->hasFormat("image/png"));
    const QByteArray presse = m->data("image/emf");
    // The EMF header's frame, in hundredths of a millimetre.
    EXPECT_EQ(Lire32(presse, 32) - Lire32(presse, 24), 10000);
    EXPECT_EQ(Lire32(presse, 36) - Lire32(presse, 28), 5000);

    QFile emf(QString::fromStdString(Chemin("amp.emf")));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    const QByteArray fichierEmf = emf.readAll();
    ASSERT_GE(fichierEmf.size(), 40);
    EXPECT_EQ(Lire32(fichierEmf, 32) - Lire32(fichierEmf, 24), 10000);
    EXPECT_EQ(Lire32(fichierEmf, 36) - Lire32(fichierEmf, 28), 5000);
    // The placeable WMF header: its bounding box over its units per inch.
    QFile wmf(QString::fromStdString(Chemin("amp.wmf")));
    ASSERT_TRUE(wmf.open(QIODevice::ReadOnly));
    const QByteArray fichierWmf = wmf.readAll();
    ASSERT_GE(fichierWmf.size(), 22);
    auto mot = [&](int i) {
        int16_t v = 0;
        std::memcpy(&v, fichierWmf.constData() + i, 2);
        return static_cast<int32_t>(v);
    };
    EXPECT_EQ(Lire32(fichierWmf, 0), static_cast<int32_t>(0x9AC6CDD7));
    const double pouce = mot(14);
    EXPECT_NEAR((mot(10) - mot(6)) * 2540.0 / pouce, 10000, 30);
    EXPECT_NEAR((mot(12) - mot(8)) * 2540.0 / pouce, 5000, 30);
    EXPECT_TRUE(sink.appels.empty() || std::none_of(sink.appels.begin(), sink.appels.end(), [](const auto& a) {
        return a.genre == TMessageSinkEnregistreur::Genre::Avertissement;
    }));

    if (!essai::OutilPresent("emf2svg-conv") || !essai::OutilPresent("wmf2svg"))
        GTEST_SKIP() << "emf2svg-conv or wmf2svg absent";
    const QByteArray svgEmf = essai::Emf2Svg(QString::fromStdString(Chemin("amp.emf")));
    EXPECT_TRUE(svgEmf.contains("<svg")) << svgEmf.left(400).toStdString();
    EXPECT_TRUE(svgEmf.contains("Texte horizontal"));
    const QByteArray svgWmf = essai::Wmf2Svg(QString::fromStdString(Chemin("amp.wmf")));
    EXPECT_TRUE(svgWmf.contains("<svg")) << svgWmf.left(400).toStdString();

    if (!essai::OutilPresent("soffice"))
        GTEST_SKIP() << "LibreOffice absent";
    const auto images = essai::ConvertirLibreOffice(
        QString::fromStdString(env.home.string()), {QString::fromStdString(Chemin("amp.emf")),
                                                     QString::fromStdString(Chemin("amp.wmf"))});
    ASSERT_EQ(images.size(), 2u);
    for (const QImage& im : images) {
        ASSERT_FALSE(im.isNull());
        EXPECT_GT(essai::PartDessinee(im), 0.002);
    }
    images[0].save(essai::DossierSortie("schematic") + "/lo_amp_emf.png");
    images[1].save(essai::DossierSortie("schematic") + "/lo_amp_wmf.png");
}

// Black and white: in the SVG that emf2svg-conv makes of the metafile every
// stroke and text is black, and the gaps of the dotted lines are white.
TEST_F(PressePapier, NoirEtBlancDonneDesTraitsNoirsEtDesIntervallesBlancs)
{
    FenetreAmp();
    Option.ExportEMF = true;
    Option.Edition.NoirBlanc = true;
    Option.Edition.Confirmer = false;
    CopierBloc();
    QFile emf(QString::fromStdString(Chemin("amp.emf")));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    const auto pointilles = TraitsPointilles(emf.readAll());
    // The lines of the dotted and dash-dot styles, at least.
    EXPECT_GE(pointilles.size(), 2u);
    for (const TraitPointille& t : pointilles) {
        EXPECT_EQ(t.couleur, 0u);
        EXPECT_EQ(t.modeFond, 2u);
        EXPECT_EQ(t.couleurFond, 0xFFFFFFu);
    }
    if (!essai::OutilPresent("emf2svg-conv"))
        GTEST_SKIP() << "emf2svg-conv absent";
    const QString svg = QString::fromUtf8(essai::Emf2Svg(QString::fromStdString(Chemin("amp.emf"))));
    ASSERT_TRUE(svg.contains("<svg"));
    QFile vue(essai::DossierSortie("schematic") + "/amp_noir_blanc.svg");
    if (vue.open(QIODevice::WriteOnly))
        vue.write(svg.toUtf8());
    std::set<QString> traits, textes;
    const QRegularExpression trait(R"re(stroke="(#[0-9A-Fa-f]{6})")re");
    for (auto it = trait.globalMatch(svg); it.hasNext();)
        traits.insert(it.next().captured(1).toLower());
    const QRegularExpression texte(R"re(<text[^>]*fill="(#[0-9A-Fa-f]{6})")re");
    for (auto it = texte.globalMatch(svg); it.hasNext();)
        textes.insert(it.next().captured(1).toLower());
    EXPECT_EQ(traits, std::set<QString>{"#000000"});
    EXPECT_EQ(textes, std::set<QString>{"#000000"});
}
