/*
 * Renumbers the symbols of a set of sheets and provides the dialog that chooses the set and the
 * treatment of integrated circuits. RenumeroterSymboles makes one pass over the symbol list,
 * drawing numbers from a counter per abbreviation and, when gates are shared, remembering for each
 * value the circuit being filled. The dialog restores its stored choices, brings the sheet
 * selector in line with them, and hands everything to that function at OK.
 */
#include "schematic/editor/Dial113.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "foundation/OptionDossier.h"
#include "platform/HachageCle.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

using dialogue::Nomme;

namespace {

// A circuit value met while sharing gates: its circuit and the last gate given.
struct TDesignVal {
    std::string Valeur;
    int32_t IndiceCI;
    // Counted from 0, like the gate given to ChangerPorte.
    int32_t IndexPorte;
};

class TCompteurs {
public:
    // The next number of that abbreviation (1 the first time).
    int32_t Suivant(const std::string& abreviation) { return ++m_derniers[abreviation]; }

private:
    // By abbreviation: a schematic may hold as many as symbols.
    platform::TTableCle<std::string, int32_t> m_derniers;
};

// Power symbols and symbols without an abbreviation keep their text, and so do integrated circuits
// when ci is false.
bool SymboleConcerne(const TSymbole& s, const TSetFolio& set, bool ci)
{
    return set.Contient(s.Folio) && !s.IsAlim() && !s.Divers.Designator.empty() && (ci || !s.IsCI());
}

} // namespace

void RenumeroterSymboles(TSchema& sch, const TSetFolio& set, bool ci, bool optimiser)
{
    TCompteurs compteurs;
    std::vector<TDesignVal> valeurs;
    platform::TTableCle<std::string, size_t> parValeur; // where each value stands in valeurs
    for (int i = 0; i < sch.ListS.Count(); ++i) {
        TSymbole& s = *sch.ListS.Symbole(i);
        if (!SymboleConcerne(s, set, ci))
            continue;
        const std::string& abreviation = s.Divers.Designator;
        if (optimiser && s.IsCI() && s.LPo.Count() > 0) {
            const std::string& valeur = s.Champ[2].Text;
            const auto trouve = parValeur.find(valeur);
            // The pointer leads into valeurs, which push_back may move. It stays good here because
            // elements are added in the branch where it is null.
            TDesignVal* v = trouve == parValeur.end() ? nullptr : &valeurs[trouve->second];
            int32_t numero = 0, porte = 0;
            // A circuit with 4 gates serves four symbols of its value: the first takes number 1
            // and gate 0, the next three take gates 1, 2 and 3. For the fifth, 3 + 1 < 4 fails, so
            // a new circuit number is drawn and the gates start again at 0. With a single gate,
            // each symbol gets its own circuit.
            if (v && v->IndexPorte + 1 < s.LPo.Count()) {
                numero = v->IndiceCI;
                porte = ++v->IndexPorte;
            } else if (v) {
                numero = compteurs.Suivant("CI");
                v->IndiceCI = numero;
                v->IndexPorte = 0;
            } else {
                numero = compteurs.Suivant("CI");
                // The size before push_back is the position the new entry is about to take, so the
                // map is filled first.
                parValeur.emplace(valeur, valeurs.size());
                valeurs.push_back({valeur, numero, 0});
            }
            s.Champ[1].Text = abreviation + std::to_string(numero);
            if (s.Divers.PorteActive != porte)
                s.ChangerPorte(porte);
        } else {
            s.Champ[1].Text = abreviation + std::to_string(compteurs.Suivant(abreviation));
        }
    }
}

TDlg113::TDlg113(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch)
{
    auto* v = ColonneDialogue(this, "TDlg113", QStringLiteral("Renuméroter les symboles"));
    auto* onglets = OngletsDialogue(this, v);
    Portee = new TPorteeFeuilles(onglets, sch, QStringLiteral("Toutes les feuilles du schéma"),
                                 QStringLiteral("Certaines feuilles"));
    onglets->addTab(Portee, QStringLiteral("Feuille concernée"));
    auto* page = new QWidget(onglets);
    auto* p = new QVBoxLayout(page);
    CB1 = Nomme(new QCheckBox(QStringLiteral("Autoriser la numérotation des circuits intégrés"), page), "CB1");
    CB1->setChecked(true);
    auto* groupe = CadreRadios(page, {},
                               {{&RB10, "RB10", QStringLiteral("Optimiser la répartition des portes")},
                                {&RB11, "RB11", QStringLiteral("1 symbole = 1 circuit intégré")}},
                               0);
    p->addWidget(CB1);
    p->addWidget(groupe);
    p->addStretch();
    onglets->addTab(page, QStringLiteral("Porte et circuit intégré"));
    AjouterBoutonsDialogue(this, v, "dlg_renumeroter", [this] { OKClick(); });
    connect(CB1, &QCheckBox::toggled, this, [this] { CB1Click(); });

    // The selector starts on the visible sheet; the read that follows may then change the scope.
    Portee->Initialiser(TSetFolio{Sch->Dive.FActif});
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // The sheets follow the restored scope; a chosen set is not kept, so
    // "Certaines feuilles" falls back to the visible sheet.
    if (Portee->RB120->isChecked() || !Portee->RB110->isEnabled())
        Portee->RB100->setChecked(true);
    Portee->RB100Click();
    // Called by hand, since CB1 is checked above and a read that leaves it so emits no signal.
    CB1Click();
}

TDlg113::~TDlg113()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg113::CB1Click()
{
    RB10->setEnabled(CB1->isChecked());
    RB11->setEnabled(CB1->isChecked());
}

void TDlg113::OKClick()
{
    // RB10 can stay checked while disabled. It has no effect then, since SymboleConcerne lets no
    // integrated circuit through when ci is false.
    RenumeroterSymboles(*Sch, Portee->SetFolio, CB1->isChecked(), RB10->isChecked());
    accept();
}
