// Import of Rora ".lmc" footprints: the records as read, the footprint built
// from them, and the window of an imported file with its first save. The
// fixtures are made by tests/data/footprint/rora/fabriquer.py.
#include <filesystem>

#include "Support.h"
#include "footprint_editor/Rora.h"
#include "platform/StringList.h"
#include "primitives/Contour.h"

namespace essai {
namespace {

std::string Rora(const std::string& nom)
{
    return Donnees("rora/" + nom);
}

// A failed import is reported with its message but does not stop the test: the footprint still
// comes back, and the caller's own checks run on it.
std::unique_ptr<TComposant> Importer(const std::string& nom)
{
    auto c = std::make_unique<TComposant>();
    std::string erreur;
    EXPECT_TRUE(ComposantRora(Rora(nom), *c, erreur)) << erreur;
    return c;
}

// A draw starts where the record before it ended, so the two segments share (40, 20). The opening
// move adds no segment of its own.
TEST(RoraImport, DeplacerPuisTracerDonneLesSegmentsAuDoubleDesCoordonnees)
{
    auto c = Importer("segments.lmc");
    ASSERT_EQ(c->LCo.Count(), 2);
    EXPECT_EQ(c->LPa.Count(), 0);
    const auto* s0 = c->LCo.Objet<TContour>(0);
    const auto* s1 = c->LCo.Objet<TContour>(1);
    EXPECT_EQ(s0->A1, (TPoint{20, 20}));
    EXPECT_EQ(s0->A2, (TPoint{40, 20}));
    EXPECT_EQ(s1->A1, (TPoint{40, 20}));
    EXPECT_EQ(s1->A2, (TPoint{40, 40}));
    EXPECT_EQ(s0->Width, 20);
    EXPECT_EQ(s0->Color, 0xFF0000);
}

TEST(RoraImport, LesPastillesSontNumeroteesDansLOrdreDuFichier)
{
    std::vector<TEnregistrementRora> e;
    std::string erreur;
    ASSERT_TRUE(LireRora(Rora("pastilles.lmc"), e, erreur));
    ASSERT_EQ(e.size(), 3u);
    // Flags 0x0081: a pad, the draw bit notwithstanding.
    EXPECT_EQ(e[0].Genre, TGenreRora::Pastille);
    // Position is the record's offset in the file: records take eight bytes, so the second one
    // begins at 8.
    EXPECT_EQ(e[1].Position, 8u);

    auto c = Importer("pastilles.lmc");
    ASSERT_EQ(c->LPa.Count(), 3);
    EXPECT_EQ(c->LCo.Count(), 0);
    // The second and third pads each have a negative coordinate, so coordinates read as unsigned
    // would fail here.
    const std::vector<TPoint> attendu{{20, 40}, {-10, 60}, {80, -100}};
    for (int i = 0; i < 3; ++i) {
        const TPastille* p = c->LPa.GetPastille(i);
        EXPECT_EQ(p->Numero, i + 1);
        EXPECT_EQ(p->Pos, attendu[size_t(i)]);
        EXPECT_EQ(p->Face, sfCuCo);
        EXPECT_TRUE(p->FaceIdem);
        EXPECT_EQ(p->DimCu.L, 150);
        EXPECT_EQ(p->DimCu.Forme, fRonde);
        EXPECT_EQ(p->DimTP.L, 80);
        // The component side is the copper side's: a board finds copper there.
        TDimPastille co;
        // Face 1 is the component side; with FaceIdem set it must answer with the copper side's
        // 150 both ways. The probe that follows is 70 from the centre, inside the radius of 150 /
        // 2 = 75.
        p->DimFace(1, co);
        EXPECT_EQ(co.L, 150);
        EXPECT_EQ(co.H, 150);
        // What the board's clearance check asks: copper near the pad on the component face.
        EXPECT_TRUE(p->PointProche({p->Pos.X + 70, p->Pos.Y}, 0, 1));
    }
}

// With no move before it, the first draw starts from (0, 0) and still gives a full segment.
TEST(RoraImport, UnTraceEnPremierPartDeLOrigine)
{
    auto c = Importer("trace_d_abord.lmc");
    ASSERT_EQ(c->LCo.Count(), 2);
    EXPECT_EQ(c->LCo.Objet<TContour>(0)->A1, (TPoint{0, 0}));
    EXPECT_EQ(c->LCo.Objet<TContour>(0)->A2, (TPoint{20, 0}));
}

// The count goes past 255, so a number cut to one byte would show: 300 would come back as 300 -
// 256 = 44.
TEST(RoraImport, TroisCentsPastillesNumeroteesDeUnATroisCents)
{
    auto c = Importer("trois_cents.lmc");
    ASSERT_EQ(c->LPa.Count(), 300);
    EXPECT_EQ(c->LPa.GetPastille(299)->Numero, 300);
    EXPECT_EQ(c->LPa.NumeroMax(), 300);
}

TEST(RoraImport, LesFichiersIllisiblesDonnentLeurMessage)
{
    EnvironnementTemporaire env;
    const std::string dossier = (env.home / "dossier.lmc").string();
    std::filesystem::create_directory(dossier);
    const std::string absent = (env.home / "absent.lmc").string();
    // Sparse, of whole records: one more than a list of lines may take.
    const std::string grand = (env.home / "grand.lmc").string();
    // The copy begins with valid records and grows by whole ones, so its size alone can cause the
    // refusal.
    std::filesystem::copy_file(Rora("trois_cents.lmc"), grand);
    std::filesystem::resize_file(grand, platform::TailleListeMax + 8);
    const struct {
        std::string chemin, message;
    } cas[] = {
        {Rora("vide.lmc"), "Le fichier Rora " + Rora("vide.lmc") + " ne contient aucun enregistrement."},
        {Rora("tronque.lmc"), "Le fichier Rora " + Rora("tronque.lmc")
                                  + " est tronqué: 5 octet(s) après le dernier enregistrement complet."},
        {absent, "Le fichier: " + absent + "\nest introuvable."},
        {dossier, "Lecture impossible du fichier:\n" + dossier},
        {grand, "Impossible d'ouvrir le fichier " + grand + " : fichier trop grand"},
    };
    // Each case gets a fresh footprint, which a failed import must leave without pads or contours,
    // the cut file included.
    for (const auto& c : cas) {
        TComposant composant;
        std::string erreur;
        EXPECT_FALSE(ComposantRora(c.chemin, composant, erreur));
        EXPECT_EQ(erreur, c.message);
        EXPECT_EQ(composant.LPa.Count() + composant.LCo.Count(), 0);
    }
}

// An imported window saves its .cps beside the .lmc. The fixture is therefore copied into the
// temporary home first; opened in place, a save would write among the test data.
class RoraFenetre : public TestFenetreRZ {
protected:
    std::string Fixture(const std::string& nom)
    {
        const auto dest = env.home / nom;
        std::filesystem::copy_file(Rora(nom), dest, std::filesystem::copy_options::overwrite_existing);
        return dest.string();
    }
};

// The window takes the .cps path as its own and counts as titled before any such file exists,
// which is why the first save asks for no name. NetPMax is one past the highest pad number, here
// 8.
TEST_F(RoraFenetre, LImportEstTitreEnCpsAvecLaPastilleUnSurLOrigineDuRepere)
{
    const std::string lmc = Fixture("dil8.lmc");
    TChild& w = Ouvrir(lmc, mcRora);
    const std::string cps = (env.home / "dil8.cps").string();
    EXPECT_EQ(w.Chemin(), cps);
    EXPECT_FALSE(w.SansTitre());
    EXPECT_EQ(w.Com0().LPa.GetPastille(0)->Pos, (TPoint{1016, 1016}));
    EXPECT_EQ(w.Com0().Origine, (TPoint{1016, 1016}));
    EXPECT_EQ(w.NetPMax, 9);
    // The first save writes that path without a name question.
    int dialogues = 0;
    // The counter is captured by reference, so this handler must not be called once the test body
    // has ended.
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
        ++dialogues;
        return std::string();
    };
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    EXPECT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(dialogues, 0);
    EXPECT_EQ(SansVersion(Lire(cps)), SansVersion(Lire(Donnees("rora/dil8.cps"))));
}

TEST_F(RoraFenetre, UnCpsDejaPresentEstProtegeParUneQuestion)
{
    const std::string lmc = Fixture("dil8.lmc");
    const std::string cps = (env.home / "dil8.cps").string();
    {
        // The inner block closes the stream, so the bytes are in the file before the window is
        // opened and saved.
        std::ofstream f(cps, std::ios::binary);
        f << "ancien";
    }
    TChild& w = Ouvrir(lmc, mcRora);
    std::string propose;
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string& nom) {
        propose = nom;
        return std::string();
    };
    // Refusing the replacement does not end the save: the name question follows, with the same
    // path proposed. As no other name comes back, the save reports failure and the old content
    // stays.
    boite.reponses = {platform::ReponseMessage::Non};
    EXPECT_FALSE(w.MenuFichierSauver());
    ASSERT_FALSE(boite.Textes().empty());
    EXPECT_EQ(boite.Textes()[0], "Le fichier " + cps + " existe déjà.\n\nVoulez vous le remplacer ?");
    EXPECT_EQ(propose, cps);
    EXPECT_EQ(Lire(cps), "ancien");
}

TEST_F(RoraFenetre, UnFichierIllisibleLaisseLaFenetreVideEtSansTitre)
{
    for (const char* nom : {"vide.lmc", "tronque.lmc"}) {
        const std::string lmc = Fixture(nom);
        // The message box serves both turns of the loop; without clearing it, the second turn
        // would count the first one's message too.
        boite.messages.clear();
        TChild& w = Ouvrir(lmc, mcRora);
        ASSERT_EQ(boite.Textes().size(), 1u) << nom;
        EXPECT_EQ(w.Com0().LPa.Count() + w.Com0().LCo.Count(), 0);
        // Unlike a successful import, a failed one does not give the window the .cps path, so
        // saving has to ask for a name, once.
        EXPECT_TRUE(w.SansTitre());
        int dialogues = 0;
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) {
            ++dialogues;
            return std::string();
        };
        EXPECT_FALSE(w.MenuFichierSauver());
        EXPECT_EQ(dialogues, 1);
    }
}

} // namespace
} // namespace essai
