// Commands that free objects of the schematic (a deletion from the object
// list, the save's clean-up of zero-length wires) while a tool holds some:
// the tool lets them go first as Esc would, or, while it holds a symbol, the
// command is refused. The mouse moves, the repaint and the save that follow
// use no freed object (the AddressSanitizer build checks that) and the saved
// schematic is the one on screen.
#include "OutilsSupport.h"
#include "schematic/editor/Dial107.h"
#include "schematic/editor/block.h"
#include "schematic/model/FilBus.h"

using namespace essai_dr;

namespace {

class LiberationSchema : public TestOutils {
public:
    ~LiberationSchema() override
    {
        if (fenetre)
            fenetre->TerminerMode(true);
        BlockPressePapier().FreeObjetPointe();
    }

    using TestOutils::Bouger;
    using TestOutils::BougerPix;
    using TestOutils::Clic;
    using TestOutils::Pix;
    using TestOutils::PresserPix;
    using TestOutils::RelacherPix;

    // R1 (body 1800-2200 x 1900-2100), a wire from its right pin to (3400,
    // 2000) and a zero-length wire at (2000, 2200); the rectangle
    // (1200, 1600)-(2800, 2400) holds R1, the short wire and half the other.
    TChild& Schema()
    {
        TChild& w = FenetreResistance();
        w.Sch().ListF.Add(new TFilBus({2600, 2000}, {3400, 2000}, fil, 0));
        w.Sch().ListF.Add(new TFilBus({2000, 2200}, {2000, 2200}, fil, 0));
        w.Accro = 100;
        return w;
    }
    void Glisser(TPoint de, TPoint a)
    {
        Bouger(de);
        PresserPix(Pix(de));
        Evenement(QEvent::MouseMove, Pix(a), Qt::NoButton, Qt::LeftButton);
        RelacherPix(Pix(a));
    }
    void Cadre() { Glisser({1200, 1600}, {2800, 2400}); }

    struct Contenu {
        std::vector<TPoint> symboles;
        std::vector<std::pair<TPoint, TPoint>> fils;
        bool operator==(const Contenu&) const = default;
    };
    static Contenu Lire(const TSchema& s)
    {
        Contenu r;
        for (int i = 0; i < s.ListS.Count(); ++i)
            r.symboles.push_back(s.ListS.Symbole(i)->Origine);
        // A wire stretched by a block may come back with its ends swapped.
        for (int i = 0; i < s.ListF.Count(); ++i) {
            TPoint a = s.ListF.Fil(i)->A1, b = s.ListF.Fil(i)->A2;
            if (std::tie(b.X, b.Y) < std::tie(a.X, a.Y))
                std::swap(a, b);
            r.fils.emplace_back(a, b);
        }
        return r;
    }
    Contenu Sauve()
    {
        EXPECT_TRUE(fenetre->MenuFichierSauver());
        TSchema lu;
        lu.FileName = fenetre->Sch().FileName;
        lu.LireFichier();
        return Lire(lu);
    }
};

void PrintTo(const LiberationSchema::Contenu& c, std::ostream* os)
{
    *os << c.symboles.size() << " symbole(s), " << c.fils.size() << " fil(s)";
}

struct EtatOutilSchema {
    const char* nom;
    std::function<void(LiberationSchema&, TChild&)> preparer;
    // The tool holds a symbol it carries: the command is refused; a left
    // click then puts the symbol down.
    bool refuse = false;
};

struct CommandeLiberanteSchema {
    const char* nom;
    std::function<void(TChild&)> lancer;
    // What the command leaves of the schematic it got.
    std::function<void(LiberationSchema::Contenu&)> effet;
};

TEST_F(LiberationSchema, ChaqueCommandeQuiLibereDesObjetsAttendOuTermineLOutil)
{
    using L = LiberationSchema;
    const TPoint loin{5000, 4400};
    const std::vector<EtatOutilSchema> etats = {
        {"repos", [](L&, TChild&) {}},
        {"survol du symbole par l'outil de déplacement",
         [](L& t, TChild& w) {
             w.BtnSB(600, 27);
             t.Bouger({2000, 1900});
         }},
        {"bloc déplacé porté",
         [&](L& t, TChild& w) {
             w.BtnSB(701, 21);
             t.Cadre();
             t.Bouger(loin);
         }},
        {"copie de bloc portée",
         [&](L& t, TChild& w) {
             w.BtnSB(700, 20);
             t.Cadre();
             t.Bouger(loin);
         }},
        {"rectangle de bloc en cours",
         [](L& t, TChild& w) {
             w.BtnSB(702, 22);
             t.Bouger({1200, 1600});
             t.PresserPix(t.Pix({1200, 1600}));
             t.BougerPix(t.Pix({2800, 2400}), Qt::LeftButton);
         }},
        {"collage en attente",
         [&](L& t, TChild& w) {
             Option.Edition.Confirmer = false;
             w.MenuCopierBlock();
             t.Cadre();
             w.MenuCollerBlock();
             t.Bouger(loin);
         }},
        {"symbole saisi",
         [&](L& t, TChild& w) {
             w.BtnSB(600, 27);
             t.Clic({2000, 1900});
             t.Bouger({2000, 3000});
         },
         true},
    };
    const std::vector<CommandeLiberanteSchema> commandes = {
        {"Liste des objets",
         [](TChild& w) {
             w.ExecuterDialogue = [](QDialog& d) {
                 auto& liste = dynamic_cast<TDlg107&>(d);
                 liste.AfficherListe();
                 liste.Supprimer(1, 0);
                 return int(QDialog::Accepted);
             };
             w.MenuListeC();
         },
         [](Contenu& c) { c.symboles.clear(); }},
        {"sauvegarde", [](TChild& w) { w.MenuFichierSauver(); },
         [](Contenu& c) { std::erase_if(c.fils, [](const auto& f) { return f.first == f.second; }); }},
    };
    for (const EtatOutilSchema& etat : etats)
        for (const CommandeLiberanteSchema& commande : commandes) {
            SCOPED_TRACE(std::string(etat.nom) + " puis " + commande.nom);
            fenetre.reset();
            BlockPressePapier().FreeObjetPointe();
            sink.appels.clear();
            TChild& w = Schema();
            Contenu attendu = Lire(w.Sch());
            etat.preparer(*this, w);
            commande.lancer(w);
            RepondreOK();
            if (etat.refuse) {
                EXPECT_EQ(Statuts().back(), "Terminer l'opération en cours");
                EXPECT_TRUE(w.Valide());
                Clic({2000, 3000});
                EXPECT_FALSE(w.Valide());
                const Contenu apres = Lire(w.Sch());
                EXPECT_EQ(apres.symboles.size(), attendu.symboles.size());
                EXPECT_EQ(apres.fils.size(), attendu.fils.size());
                EXPECT_NE(apres, attendu);
            } else {
                EXPECT_FALSE(StatutContient("Terminer l'opération en cours"));
                EXPECT_FALSE(w.Valide());
                // A carried block is back where it was taken before the command ran.
                commande.effet(attendu);
                EXPECT_EQ(Lire(w.Sch()), attendu);
            }
            Bouger({3000, 3000});
            Bouger(loin);
            Rendu();
            const Contenu relu = Sauve();
            EXPECT_EQ(relu, Lire(w.Sch()));
        }
}

} // namespace
