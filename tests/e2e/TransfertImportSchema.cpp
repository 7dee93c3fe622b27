// The schematic half of the schematic-to-layout test: the netlists are
// written here and read in TransfertImportE2E.cpp.
#include "TransfertImportSchema.h"

#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "schematic/model/ConstructionReseau.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"

namespace {

// Sheet 1: a two-gate U1 (dip14), gate A's output driving gate B's input and
// R1; VCC and GND on gate A's inputs; R1 on to the label OUT. Sheet 2: OUT,
// C3, GND. The footprints are those of the layout import's fixture folders.
void SchemaPourImport(TSchema& s, bool cms)
{
    using namespace reseau;
    Feuilles(s, 2);
    s.ParamT.FUnique = false;
    s.FileName = "carte.dr5";
    for (int porte = 0; porte < 2; ++porte) {
        const int32_t y = 3000 * porte;
        const int n = 3 * porte;
        TSymbole* u = Symbole(s, "U1",
                              {{std::to_string(n + 1), {0, y}, gauche, entree, digital, cmos},
                               {std::to_string(n + 2), {0, y + 500}, gauche, entree, digital, cmos},
                               {std::to_string(n + 3), {2000, y + 250}, droite, sortie, digital, cmos}},
                              0, "74HC00", "dip14");
        u->Champ[4].Text = "SO14";
        u->LPo.Add(new TPorte);
        u->LPo.Add(new TPorte);
        u->Divers.PorteActive = static_cast<uint8_t>(porte);
    }
    Symbole(s, "R1", {{"1", {3000, 250}, gauche}, {"2", {4000, 250}, droite}}, 0, "10k", "R400")->Champ[4].Text = "r0805";
    Symbole(s, "C3", {{"1", {1000, 0}, gauche}, {"2", {2000, 0}, droite}}, 1, "100n", "C200")->Champ[4].Text = "C200";
    Alim(s, "VCC", {-1000, 0});
    Alim(s, "GND", {-1000, 500});
    Alim(s, "GND", {3000, 0}, 1);
    Symbole(s, "P1", {{"1", {5000, 250}, bas}}, 0, "", "")->Divers.Special = sSondeU;
    s.ParamT.EmpCMS = cms;
    if (cms) s.ListS.Symbole(1)->Champ[4].Text = "dip14"; // no SO14 in the fixture folders

    Fil(s, {-1000, 0}, {0, 0});
    Fil(s, {0, 500}, {-1000, 500});
    Fil(s, {2000, 250}, {3000, 250});
    Fil(s, {2000, 250}, {2000, 2000});
    Fil(s, {2000, 2000}, {-500, 2000});
    Fil(s, {-500, 2000}, {-500, 3000});
    Fil(s, {-500, 3000}, {0, 3000});
    Fil(s, {4000, 250}, {5000, 250});
    Label(s, {5000, 250}, "OUT");
    Fil(s, {0, 0}, {1000, 0}, 1);
    Label(s, {0, 0}, "OUT", 1);
    Fil(s, {2000, 0}, {3000, 0}, 1);
}

} // namespace

bool EcrireNetlistsPourImport(const std::string& dossier, bool cms, std::string& journal)
{
    const TParamVRE avant = ParamVRE;
    ParamVRE = TParamVRE{};
    const std::string netlist = OptionDossier.PV_RepNet;
    OptionDossier.PV_RepNet = dossier + "/";
    TJournalEnregistreur j;
    bool ok;
    {
        const TJournalTemporaire installe(j);
        TSchema s;
        SchemaPourImport(s, cms);
        ok = s.CreerTRA(dossier + "/carte.tra") && s.CreerCallay();
    }
    OptionDossier.PV_RepNet = netlist;
    ParamVRE = avant;
    for (const auto& l : j.Lignes) journal += l.Texte + "\n";
    return ok;
}
