// The schematic document file (".dr5") and template (".dm5"): one section-text
// file holding the settings, every sheet's block, every symbol's block and one
// section per kind of object.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "foundation/SectionTexte.h"
#include "layout/model/ListeComposant.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/Champs.h"
#include "primitives/CustomLogo.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/model/EcritureLigne.h"
#include "schematic/model/LectureSection.h"
#include "schematic/model/Schema.h"

using platform::IntToStr;

namespace {

const std::string_view SectionsSchema[] = {"#Schema",    "#NombreFolio", "#NombreSymbole", "#FilBus",
                                           "#Jonction",  "#Label",       "#EntreBus",      "#Texte",
                                           "#ZoneTexte", "#DSansTexte",  "#DAvecTexte",    "#Logo",
                                           "#HestrunCommand", "#Parametre"};
const std::string_view BlocsSchema[] = {"#Folio\u00B7", "#Symbole\u00B7"};
const TFormatDocument FormatSchema{"un document Dravenel", TitreSchema, SectionsSchema, BlocsSchema};

std::string CleFolio(int i) { return "#Folio\u00B7" + IntToStr(i); }
std::string CleSymbole(int i) { return "#Symbole\u00B7" + IntToStr(i); }

// The sheets and the symbols are written as numbered blocks: their count
// under `section`, then each one's block under its own key. An empty list
// writes nothing, not even its count.
template <class Cle, class Ecrire>
void EcrireBlocsNumerotes(TEcritureDocument& lignes, const char* section, int n, Cle cle, Ecrire ecrire)
{
    if (n <= 0)
        return;
    lignes.Section(section);
    lignes.Entier(n).FinLigne();
    for (int i = 0; i < n; ++i) {
        lignes.Section(cle(i));
        ecrire(i);
    }
}


// The count on the first line of a "#Nombre..." section; 0 without one.
int32_t LireNombre(const TVueLignes& f, std::string_view cle, const TLieuLigne& lieu)
{
    int32_t n = 0;
    PourLignesSection(f, cle, lieu, [&n](std::string_view l, int k) {
        if (k != 0) return;
        SeparerData(l);
        n = ChampNombre(0);
    });
    return n;
}

// The sections of one record a line and the list each fills, in the file's
// order: one table for the writer and the reader, so that neither forgets one.
template <class S, class F>
void PourSectionsListesSchema(S& schema, F f)
{
    f(std::type_identity<TFilBus>{}, "#FilBus", schema.ListF);
    f(std::type_identity<TJonction>{}, "#Jonction", schema.ListJ);
    f(std::type_identity<TLabele>{}, "#Label", schema.ListLa);
    f(std::type_identity<TEntreBus>{}, "#EntreBus", schema.ListE);
    f(std::type_identity<TTexte>{}, "#Texte", schema.ListT);
    f(std::type_identity<TZoneTexte>{}, "#ZoneTexte", schema.ListZt);
    f(std::type_identity<TDessinDsT>{}, "#DSansTexte", schema.ListDst);
    f(std::type_identity<TDessinDaT>{}, "#DAvecTexte", schema.ListDat);
    f(std::type_identity<TLogoDR>{}, "#Logo", schema.ListLo);
    f(std::type_identity<THestrunCommand>{}, "#HestrunCommand", schema.ListWc);
}

// The kinds of the lists whose objects draw a text.
template <class T>
constexpr bool AvecTextes = std::is_same_v<T, TLabele> || std::is_same_v<T, TEntreBus> || std::is_same_v<T, TTexte>
                            || std::is_same_v<T, TZoneTexte> || std::is_same_v<T, TDessinDaT>;

} // namespace

std::string TexteNombreSymboleMax() { return TexteNombreMax("symboles", NombreSymboleMax); }

std::string TexteNombreFolioMax() { return TexteNombreMax("feuille", NombreFolioMax); }

std::string TSchema::DepassementBorne(const TAjoutSchema& ajout) const
{
    if (ListFo.Count() + ajout.Folios > NombreFolioMax) return TexteNombreFolioMax();
    if (ListS.Count() + ajout.Symboles > NombreSymboleMax) return TexteNombreSymboleMax();
    if (NombreLogos() + ajout.Logos > NombreLogoMax) return TexteNombreLogoMax();
    // A placed symbol is a copy of a symbol file, read within its bounds; one
    // pass still checks them all, as the reader reads each block.
    for (int i = 0; i < ListS.Count(); ++i)
        if (std::string depasse = ListS.Symbole(i)->DepassementBorne(); !depasse.empty()) return depasse;
    return DepassementCaracteres(NombreCaracteresTextes() + ajout.Caracteres);
}

int64_t TSchema::NombreCaracteresTextes() const
{
    int64_t n = 0;
    for (int i = 0; i < ListFo.Count(); ++i) n += CaracteresTextes(ListFo.Folio(i)->LCartoucheTex);
    for (const TListObjet* l : {static_cast<const TListObjet*>(&ListS), static_cast<const TListObjet*>(&ListLa),
                                static_cast<const TListObjet*>(&ListE), static_cast<const TListObjet*>(&ListT),
                                static_cast<const TListObjet*>(&ListZt), static_cast<const TListObjet*>(&ListDat)})
        n += CaracteresTextes(*l);
    return n;
}

void TSchema::EcrireFichier(const std::string& CopieDe, const platform::TProtectionFichier& Retenue) const
{
    // Written, the file would be refused when opened: the one on disk is kept.
    if (std::string depasse = DepassementBorne(); !depasse.empty()) throw platform::ERangeError(depasse);
    TEcritureDocument lignes;
    // Some 40 bytes a record; a symbol's block some 40 records.
    lignes.Reserver(48 * static_cast<size_t>(64 + 40 * ListS.Count() + ListF.Count() + ListJ.Count()
                                             + ListLa.Count() + ListT.Count()));
    lignes.Lieux(CopieDe.empty() ? FileName : CopieDe, FileName);
    EcrireEnTeteDocument(lignes, TitreSchema);
    lignes.Section("#Schema");
    lignes.Enregistrement(Dive);
    EcrireBlocsNumerotes(lignes, "#NombreFolio", ListFo.Count(), CleFolio,
                         [&](int i) { ListFo.Folio(i)->Ecrire(lignes); });
    EcrireBlocsNumerotes(lignes, "#NombreSymbole", ListS.Count(), CleSymbole,
                         [&](int i) { ListS.Symbole(i)->Ecrire(lignes); });
    PourSectionsListesSchema(*this, [&lignes]<class T>(std::type_identity<T>, std::string_view cle, const TListObjet& l) {
        EcrireListe<T>(lignes, cle, l);
    });
    lignes.Section("#Parametre");
    lignes.Enregistrement(ParamT);
    if (ParamT.SetF.Vide()) {
        // An empty line would vanish on reading; the set falls back to the
        // transfer's single sheet, which is what the reader gives.
        TPTransfert p = ParamT;
        p.SetF = TSetFolio{};
        if (p.FActif >= 0 && p.FActif <= 255) p.SetF.Inclure(p.FActif);
        p.EcrireChampsSet(lignes);
    } else {
        ParamT.EcrireChampsSet(lignes);
    }
    lignes.FinLigne();
    EcrireFinDocument(lignes);
    lignes.Enregistrer(FileName, CopieDe, Retenue);
}

void TSchema::LireFichier()
{
    try {
        LireSansDebordement(FileName, [&] {
            TDocumentCharge doc;
            ChargerDocument(FileName, FormatSchema, doc);
            const TVueLignes& f = doc.Lignes;
            const TLieuLigne lieu = [&doc](int indice) { return doc.Lieu(indice); };
            // The lines of a block taken out of the file: line j stood at entete + 1 + j.
            auto lieuBloc = [&lieu](int entete) { return TLieuLigne([&lieu, entete](int j) { return lieu(entete + 1 + j); }); };

            // Logos naming one picture file share its pixels, within the document's budget.
            TImagesDocument images(FileName);
            // The sections the writer always fills: one left empty lost what
            // the document holds there.
            for (std::string_view cle : {SectionVersion, std::string_view("#Schema"), std::string_view("#NombreFolio"),
                                         std::string_view("#NombreSymbole"), std::string_view("#Parametre")})
                ExigerLignesSection(f, cle, 1, lieu);
            int ligneSchema = -1;
            PourLignesSection(f, "#Schema", lieu, [&](std::string_view l, int k) {
                if (k != 0) return;
                ligneSchema = f.ChercherEntete("#Schema") + 1;
                Dive.Lire(l);
            });
            try {
                LireVersionDocument(f, Dive.Version);
            } catch (const std::exception&) {
                RelancerEnLigne(lieu(f.ChercherEntete(SectionVersion) + 1));
            }

            const int32_t nFolio = LireNombre(f, "#NombreFolio", lieu);
            if (nFolio > NombreFolioMax) {
                const int ligne = f.ChercherEntete("#NombreFolio") + 1;
                throw platform::ERangeError(lieu(ligne) + TexteNombreFolioMax());
            }
            // A block beyond its series' count would be left out of the
            // document, and out of the file at the next save.
            ExigerBlocsComptes(f, "#NombreFolio", "#Folio\u00B7", nFolio, lieu);
            TVueLignes bloc;
            // The characters of all the texts, refused at the text that passes their bound.
            TCompteCaracteres textes;
            // The pictures of the title blocks and of the sheets share one bound.
            int32_t logos = 0;
            for (int32_t i = 0; i < nFolio; ++i) {
                const std::string cle = CleFolio(i);
                if (!GetSectionMultiple(cle, f, bloc)) continue;
                auto* folio = new TFolio;
                ListFo.Add(folio);
                folio->Lire(bloc, lieuBloc(f.ChercherEntete(cle)), NombreLogoMax - logos, &textes);
                logos += folio->LCartoucheLog.Count();
            }

            const int32_t nSymbole = LireNombre(f, "#NombreSymbole", lieu);
            if (nSymbole > NombreSymboleMax)
                throw platform::ERangeError(lieu(f.ChercherEntete("#NombreSymbole") + 1) + TexteNombreSymboleMax());
            ExigerBlocsComptes(f, "#NombreSymbole", "#Symbole\u00B7", nSymbole, lieu);
            for (int32_t i = 0; i < nSymbole; ++i) {
                const std::string cle = CleSymbole(i);
                if (!GetSectionMultiple(cle, f, bloc)) continue;
                auto* s = new TSymbole;
                ListS.Add(s);
                std::string reparation;
                s->Lire(bloc, lieuBloc(f.ChercherEntete(cle)), &reparation, &textes);
                if (!reparation.empty()) Reparations.push_back(std::move(reparation));
            }

            PourSectionsListesSchema(*this, [&]<class T>(std::type_identity<T>, std::string_view cle, TListObjet& l) {
                if constexpr (std::is_same_v<T, TLogoDR>) {
                    LireLogosDR(f, cle, l, lieu, NombreLogoMax - logos);
                } else if constexpr (AvecTextes<T>) {
                    PourLignesSection(f, cle, lieu, [&l, &textes](std::string_view ligne, int) {
                        auto* o = new T(ligne);
                        l.Add(o);
                        textes.Ajouter(*o);
                    });
                } else {
                    LireListe<T>(f, cle, l, lieu);
                }
            });

            bool avecSet = false;
            PourLignesSection(f, "#Parametre", lieu, [&](std::string_view l, int k) {
                if (k == 0) ParamT.LireFichier(l);
                else if (k == 1) {
                    ParamT.LireFichierSet(l);
                    avecSet = true;
                }
            });
            // A file written with an empty sheet set lost that line with the empty
            // lines: the set is then the transfer's single sheet.
            if (!avecSet && f.ChercherEntete("#Parametre") >= 0) {
                ParamT.SetF = TSetFolio{};
                if (ParamT.FActif >= 0 && ParamT.FActif <= 255) ParamT.SetF.Inclure(ParamT.FActif);
            }

            // The active sheet names the sheet every window shows first: one
            // out of range (a sheet block lost, say) falls back on the first.
            if (Dive.FActif < 0 || (ListFo.Count() > 0 && Dive.FActif >= ListFo.Count())) {
                Reparations.push_back((ligneSchema >= 0 ? lieu(ligneSchema) : std::string()) + "Feuille active "
                                      + IntToStr(int64_t(Dive.FActif) + 1) + " hors limites (le schéma a "
                                      + IntToStr(ListFo.Count()) + " feuilles), la feuille 1 est retenue");
                Dive.FActif = 0;
            }
            Incomplet = !DocumentComplet(f, FormatSchema);
        });
    } catch (const platform::Exception&) {
        Vider();
        Dive = TSchDiv{};
        ParamT = TPTransfert{};
        Incomplet = false;
        Reparations.clear();
        throw;
    }
}
