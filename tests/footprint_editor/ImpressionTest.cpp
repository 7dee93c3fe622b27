// Printing a footprint at true size (a 600 dpi PDF printer rasterised by
// pdftoppm, and a recording printer for the pad numbers), the routing-pitch
// check in the journal and the object list.
#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "Support.h"
#include "footprint_editor/Dial10.h"
#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "platform/CanvasEnregistreur.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/Contour.h"
#include "support/ComparaisonImages.h"

namespace essai {
namespace {

// Positions and sizes are in hundredths of a millimetre, so a cu of 160 is a 1.6 mm pad. With idem
// true the component side copies the copper size; with idem false it gets a fixed 1.2 mm round,
// which makes the two sides differ. The new pad goes into the footprint's own list, and the
// returned pointer is just a handle on it.
TPastille* Pad(TComposant& c, TPoint pos, int numero, TDimPastille cu, TDimPastille tp, bool idem = true)
{
    auto* p = new TPastille;
    p->Pos = pos;
    p->Numero = numero;
    p->Face = sfCuCo;
    p->FaceIdem = idem;
    p->DimCu = cu;
    p->DimCo = idem ? cu : TDimPastille{120, 120, fRonde};
    p->DimTP = tp;
    c.LPa.Add(p);
    return p;
}

// A 600 dpi printer that remembers every call.
class ImprimanteEnregistreuse : public platform::TImprimante {
public:
    std::vector<std::string> Imprimantes() const override { return {"Essai"}; }
    int IndiceImprimante() const override { return 0; }
    std::string Port(const std::string&) const override { return {}; }
    int32_t PixelsParPouceX() override { return 600; }
    platform::TPointCanvas DecalagePhysique() override { return {0, 0}; }
    // A4 in dots: 210 mm x 600 / 25.4 gives 4960 and 297 mm gives 7016. Together with the zero
    // physical offset, this makes a footprint coordinate convert straight to dots, 1270 becoming
    // 300.
    platform::TPointCanvas TaillePhysique() override { return {4960, 7016}; }
    platform::TPrinterOrientation Orientation() override { return platform::poPortrait; }
    void BeginDoc() override {}
    void NewPage() override {}
    void EndDoc() override {}
    void Abort() override {}
    bool Imprime() const override { return false; }
    platform::TCanvas& Canvas() override { return canvas; }
    void DialogueConfiguration(void*) override {}
    void Avertir(void*, const std::string&) override {}
    // Public so that a test can read the drawing calls back after the print. The job and page
    // calls above do nothing, so what was drawn is found here alone.
    platform::TCanvasEnregistreur canvas;
};

class Impression : public TestFenetreRZ {
protected:
    // The printer is global to the platform layer, so it is removed after each test and the next
    // one does not inherit it.
    ~Impression() override { platform::DefinirImprimante(nullptr); }

    // Runs a command-line tool and returns its standard output, waiting at most 60 seconds. The
    // exit status is not looked at: a tool that fails shows up in the caller as missing text or as
    // an image that does not load.
    static QString Executer(const QString& programme, const QStringList& args)
    {
        QProcess p;
        p.start(programme, args);
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

// Lengths on one row of the page: the run of pixels around x that match.
int Etendue(const QImage& im, int x, int y, const std::function<bool(QRgb)>& pareil)
{
    // Both ends start on x and move outwards while the next pixel matches. The pixel at x itself
    // is not tested, so the result is at least 1 and the caller must aim inside the run: matches
    // from 281 to 290 give 10. The border test comes first in each condition, which keeps the read
    // inside the image.
    int g = x, d = x;
    while (g > 0 && pareil(im.pixel(g - 1, y)))
        --g;
    while (d + 1 < im.width() && pareil(im.pixel(d + 1, y)))
        ++d;
    return d - g + 1;
}

bool Blanc(QRgb p)
{
    // The threshold lets pale blended pixels at the edge of a shape count as white, which is one
    // reason the lengths are compared with a tolerance of 2 dots.
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

TEST_F(Impression, LEmpreinteSImprimeEnVraieGrandeurSurLImprimantePdf)
{
    // The measurements need both external tools, so without them the test is skipped instead of
    // failing.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils absent";
    TChild& w = Ouvrir((env.home / "impression.cps").string(), mcNouveau);
    TComposant& c = w.Com0();
    // From 2.54 mm to 27.94 mm, this segment is 2540 units long and covers dots 60 to 660 on row
    // 60. The first measurement starts from its middle, dot 360.
    auto* s = new TContour({254, 254}, {2794, 254});
    s->Width = 0;
    c.LCo.Add(s);
    // The three centres fall on dots (300, 300), (600, 300) and (300, 600). They are far enough
    // apart for a row through one pad to be measured without running into its neighbour.
    Pad(c, {1270, 1270}, 1, {160, 160, fRonde}, {80, 80, fRonde});
    Pad(c, {2540, 1270}, 2, {400, 160, fExcReG}, {80, 80, fRonde});
    Pad(c, {1270, 2540}, 3, {160, 160, fRonde}, {80, 80, fRonde}, false);
    // The texts of the fields, and the pad numbers below, are kept out of the print so that the
    // rows measured cross nothing but shapes.
    for (int i = 1; i <= 4; ++i)
        c.Champ(i).Visible = false;
    w.MDIState.NumP = false;
    const QString pdf = QString::fromStdString((env.home / "page.pdf").string());
    // Zero margins put the origin of the drawing at the corner of the sheet. With a margin, the
    // pixel positions used below would no longer be coordinate x 600 / 2540.
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(pdf, QPageSize(QPageSize::A4),
                                                                          QMarginsF(0, 0, 0, 0)));
    w.Btn_Print();
    const QString info = Executer("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\\n"))) << info.toStdString();
    // The document title must be the path of the footprint. It is escaped because a path contains
    // dots, which a regular expression would take as wildcards.
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +" + QRegularExpression::escape(QString::fromStdString(w.Chemin())) + "\n")))
        << info.toStdString();
    const QString png = QString::fromStdString((env.home / "page").string());
    // Rasterises at the printer's own resolution, so one pixel is one dot, and keeps the top left
    // 800 x 800 dots, which hold all the shapes. With -singlefile the output gets no page number,
    // hence the plain page.png loaded next.
    Executer("pdftoppm", {"-r", "600", "-x", "0", "-y", "0", "-W", "800", "-H", "800", "-png", "-singlefile", pdf, png});
    const QImage im(png + ".png");
    // Stops here if no picture was produced, since the pixel reads below need one.
    ASSERT_FALSE(im.isNull());
    im.save(DossierSortie("footprint_editor") + "/impression.png");
    // 25.40 mm at 600 dpi.
    EXPECT_NEAR(Etendue(im, 360, 60, [](QRgb p) { return !Blanc(p); }), 600, 2);
    // A white 0.8 mm hole (18.9 dots) in the 1.6 mm pad (37.8 dots) of the option colour.
    EXPECT_NEAR(Etendue(im, 300, 300, Blanc), 18.9, 2);
    // The ring left of the hole runs from 300 - 18.9 = 281.1 to 300 - 9.45 = 290.55, about 9.45
    // dots. Pixel 290 is its last one before the white.
    EXPECT_NEAR(Etendue(im, 290, 300, [](QRgb p) { return !Blanc(p); }), 37.8 / 2 - 18.9 / 2, 2);
    // Dot 286 is the middle of that ring, away from the blended edges, so its colour is the pure
    // pad colour.
    const QRgb bleu = im.pixel(300 - 14, 300);
    EXPECT_LT(qRed(bleu), 60);
    EXPECT_GT(qBlue(bleu), 200);
    // Under an eccentric shape the hole is halved: 0.4 mm.
    EXPECT_NEAR(Etendue(im, 600, 300, Blanc), 9.4, 2);
    // The pad whose sides differ prints its copper side in green.
    const QRgb vert = im.pixel(300 - 14, 600);
    EXPECT_LT(qRed(vert), 60);
    EXPECT_GT(qGreen(vert), 100);
    EXPECT_LT(qBlue(vert), 60);
}

TEST_F(Impression, LeNumeroDUnePastilleDeDeuxSurUnVirguleDeuxFaitUnMillimetre)
{
    TChild& w = Ouvrir((env.home / "numero.cps").string(), mcNouveau);
    Pad(w.Com0(), {1270, 1270}, 12, {200, 120, fRect}, {60, 60, fRonde});
    auto imp = std::make_unique<ImprimanteEnregistreuse>();
    // The platform takes ownership of the printer, so a plain pointer is kept to read the
    // recording. It stays valid until another printer is set, which the fixture does on
    // destruction.
    ImprimanteEnregistreuse* i = imp.get();
    platform::DefinirImprimante(std::move(imp));
    w.Btn_Print();
    std::vector<platform::TAppelCanvas> numeros;
    // Other texts of the footprint may be printed too, so the calls are filtered on the pad
    // number. The size check then protects the reads of numeros[0].
    for (const auto& a : i->canvas.AppelsNommes("TextOut"))
        if (a.Texte == "12")
            numeros.push_back(a);
    ASSERT_EQ(numeros.size(), 1u);
    EXPECT_EQ(numeros[0].Font.Height, 24); // 1.0 mm at 600 dpi
    EXPECT_EQ(numeros[0].Font.Name, "arial");
    EXPECT_EQ(numeros[0].TextAlign, platform::AlignCentre);
    // Centre alignment handles the horizontal direction, so x is the pad centre, 300. Vertically
    // the text is raised by half its height of 24, from 300 to 288.
    EXPECT_EQ(numeros[0].Args, (std::vector<int32_t>{300, 300 - 12}));
}

TEST_F(Impression, SansImprimanteRienNEstImprime)
{
    TChild& w = Ouvrir((env.home / "sans.cps").string(), mcNouveau);
    platform::DefinirImprimante(nullptr);
    w.Btn_Print();
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Aucune imprimante connectée"}));
}

// With no system printer, the PDF printer asks for the file, proposing the
// footprint's name; Cancel prints nothing and says nothing.
TEST_F(Impression, SansImprimanteSystemeLePdfDemandeSonFichier)
{
    TChild& w = Ouvrir((env.home / "bornier.cps").string(), mcNouveau);
    Pad(w.Com0(), {1270, 1270}, 1, {160, 160, fRonde}, {80, 80, fRonde});
    auto pdf = std::make_unique<platform::TImprimanteQt>(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5));
    std::vector<std::string> propositions;
    std::string reponse;
    // The callback holds reponse by reference, so the two prints below get different answers from
    // one printer. An empty string stands for Cancel.
    pdf->ChoisirFichierPdf = [&](const std::string& p) {
        propositions.push_back(p);
        return reponse;
    };
    platform::DefinirImprimante(std::move(pdf));
    reponse.clear();
    w.Btn_Print();
    EXPECT_TRUE(boite.messages.empty());
    reponse = (env.home / "bornier.pdf").string();
    w.Btn_Print();
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(reponse));
    // Both prints propose the footprint's path with its extension changed to pdf, including the
    // cancelled one, where the answer was still empty.
    EXPECT_EQ(propositions, (std::vector<std::string>{reponse, reponse}));
}

TEST_F(Impression, LaVerificationDuPasDeRoutageEcritSesLignesAuJournal)
{
    TJournalEnregistreur j;
    DefinirJournal(&j);
    TChild& w = Ouvrir((env.home / "pas.cps").string(), mcNouveau);
    // Each pad fails at a different step. 381 is 1.5 x 254 but 3 x 127, so pad 1 is off the full
    // pitch alone. 1080 misses 254 and 127, but the quarter pitch of 63.5 gives 17 x 63.5 =
    // 1079.5, half a unit away, which is accepted. 1082 is 2.5 units from it and is reported at
    // all three steps.
    Pad(w.Com0(), {381, 508}, 1, {160, 160, fRonde}, {80, 80, fRonde});
    Pad(w.Com0(), {1016, 1080}, 2, {160, 160, fRonde}, {80, 80, fRonde});
    Pad(w.Com0(), {1016, 1082}, 3, {160, 160, fRonde}, {80, 80, fRonde});
    w.FormKeyPress(U'v');
    using L = TJournalEnregistreur::TLigne;
    const int32_t bleu = CouleurJournalBleu, noir = CouleurJournalNoir;
    const std::vector<L> attendu{
        {"", noir, 0},
        {"Vérification au pas entier (2.54mm): ", bleu, platform::fsBold},
        {"Les pastilles suivantes ne sont pas au pas: ", noir, 0},
        {"Pastille 1:  X=381", noir, 0},
        {"Pastille 2:  Y=1080", noir, 0},
        {"Pastille 3:  Y=1082", noir, 0},
        {"", noir, 0},
        {"Vérification au demi pas (1.27mm): ", bleu, platform::fsBold},
        {"Les pastilles suivantes ne sont pas au pas: ", noir, 0},
        {"Pastille 2:  Y=1080", noir, 0},
        {"Pastille 3:  Y=1082", noir, 0},
        {"", noir, 0},
        {"Vérification au 1/4 de pas (0.635mm): ", bleu, platform::fsBold},
        {"Les pastilles suivantes ne sont pas au pas: ", noir, 0},
        {"Pastille 3:  Y=1082", noir, 0},
        {"", noir, 0},
    };
    // The last lines are located by counting back from the end, so the journal must be at least
    // that long before the iterator is computed.
    ASSERT_GE(j.Lignes.size(), attendu.size());
    EXPECT_EQ(j.Lignes[0].Texte, "RIRORERAZ");
    EXPECT_EQ(j.Lignes[1].Texte, "Vérification du pas de routage");
    const std::vector<L> fin(j.Lignes.end() - static_cast<long>(attendu.size()), j.Lignes.end());
    for (size_t i = 0; i < attendu.size(); ++i)
        EXPECT_EQ(fin[i], attendu[i]) << i << ": " << fin[i].Texte;
    EXPECT_EQ(j.Affichages, 1);

    // Without pads: "OK" under each heading.
    j.EffacerTout();
    w.Com0().LPa.FreeObjetPointe();
    w.MenuVerifierPasRoutage();
    int ok = 0;
    // Adds 1 for a line that is OK in plain black. The journal was cleared first, so the expected
    // 3 come from the three pitches of this second run.
    for (const auto& l : j.Lignes)
        ok += l.Texte == "OK" && l.Couleur == noir && l.Style == 0;
    EXPECT_EQ(ok, 3);
    // The recorder is a local variable, so it is detached before it goes out of scope.
    DefinirJournal(nullptr);
}

class ListeObjets : public TestFenetreRZ {
protected:
    // The date is replaced by a fixed text, otherwise the picture and the report would change with
    // each run. The component, name and date are set before the list is built from them. The
    // dialog keeps a pointer to c, which must outlive it.
    std::unique_ptr<TDlg10> Dialogue(TComposant& c, const std::string& nom)
    {
        auto d = std::make_unique<TDlg10>();
        d->C = &c;
        d->FileName = nom;
        d->Date = [] { return std::string("Date de création: 12/12/2026 10:00:00"); };
        d->AfficherListe();
        return d;
    }
};

TEST_F(ListeObjets, LeRapportDEssaiEstLArbreAvecUneTabulationParNiveau)
{
    TComposant c;
    c.LireFichier(Donnees("essai.cps"));
    auto d = Dialogue(c, "essai.cps");
    d->resize(640, 520);
    d->TV->expandAll();
    d->show();
    // Lets the layout and painting of the shown dialog finish before it is grabbed.
    QApplication::processEvents();
    ComparerImage(d->grab().toImage(), Donnees("dial10.png"), "footprint_editor");
    std::string propose;
    // The proposed path is recorded but another one is returned, which shows that the report goes
    // to the chosen file. The proposal swaps cps for txt.
    d->ChoisirFichier = [&](const std::string&, const std::string& p) {
        propose = p;
        return (env.home / "rapport.txt").string();
    };
    ASSERT_TRUE(d->SB2Click());
    EXPECT_EQ(propose, (env.home / "essai.txt").string());
    // In approval mode the fresh report replaces the reference, so the comparison that follows
    // then succeeds by construction.
    if (Approuver())
        std::filesystem::copy_file(env.home / "rapport.txt", Donnees("essai_liste.txt"),
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Lire((env.home / "rapport.txt").string()), Lire(Donnees("essai_liste.txt")));
}

TEST_F(ListeObjets, LePointeurNApparaitQuApresLeClicSurLePanneau)
{
    TComposant c;
    auto d = Dialogue(c, "Riroreraz 0");
    auto lignes = LignesArbre(d->Arbre);
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), "\t0 pastilles:"), lignes.end());
    for (const auto& l : lignes)
        EXPECT_EQ(l.find("Pointeur="), std::string::npos);
    d->Panel1->click();
    EXPECT_EQ(d->windowTitle().toStdString(), "Détail du composant avec pointeur");
    lignes = LignesArbre(d->Arbre);
    EXPECT_EQ(lignes.at(6), "\tPointeur=" + TextePtr(&c));
    // A footprint never saved proposes its name in the first footprint folder.
    std::string dossier, propose;
    // Returning an empty string cancels the choice, and SB2Click then reports false. The folder
    // and name were recorded before that.
    d->ChoisirFichier = [&](const std::string& dos, const std::string& p) {
        dossier = dos;
        propose = p;
        return std::string();
    };
    EXPECT_FALSE(d->SB2Click());
    EXPECT_EQ(dossier, OptionDossier.PV_RepEmp1);
    EXPECT_EQ(propose, OptionDossier.PV_RepEmp1 + "Riroreraz 0.txt");
}

} // namespace
} // namespace essai

namespace essai {
namespace {

// Esc (in the window) while the footprint is printed: the job is dropped,
// no PDF file written, nothing said; an Esc typed before the print does not
// stop it. The sink's clock ticks a second per reading: each is a pass.
TEST_F(Impression, EchapArreteLImpressionSansFichier)
{
    TChild& w = Ouvrir((env.home / "arret.cps").string(), mcNouveau);
    TComposant& c = w.Com0();
    // Four hundred separate segments, 0.1 mm apart, give the print enough work for several
    // progress passes, so a stop at the third one falls in the middle.
    for (int i = 0; i < 400; ++i)
        c.LCo.Add(new TContour({254 + 10 * i, 254}, {254 + 10 * i, 2540}));
    const QString pdf = QString::fromStdString((env.home / "page.pdf").string());
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(pdf, QPageSize(QPageSize::A4),
                                                                          QMarginsF(0, 0, 0, 0)));
    TProgressionEnregistreur progression;
    TProgressionTemporaire installe(progression);
    double t = 40000;
    progression.Horloge = [&t] { return t += 1.0 / 86400; };
    progression.ArreterApres = 3;
    w.Btn_Print();
    EXPECT_TRUE(ArretCalcul);
    EXPECT_EQ(progression.Pompages, 3);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_EQ(c.LCo.Count(), 400);
    // Zero means no stop. ArretCalcul is still true from the first print, so the file written
    // below also proves that a new print clears it.
    progression.ArreterApres = 0;
    w.Btn_Print();
    EXPECT_TRUE(QFile::exists(pdf));
    // The counter continues from 3. At least one pass per 16 outlines adds 400 / 16 = 25, so 28 or
    // more are expected.
    EXPECT_GE(progression.Pompages, 3 + 400 / 16);
    EXPECT_TRUE(boite.messages.empty());
}

} // namespace
} // namespace essai
