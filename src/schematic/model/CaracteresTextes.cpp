/*
 * Counts the characters of the texts that model objects draw and holds the sums against one bound.
 * The object's dynamic type chooses which texts count, and the list form adds up its objects
 * through that choice. The bound is then applied either by throwing or by returning a message.
 */
#include "schematic/model/CaracteresTextes.h"

#include <string>

#include "foundation/u_objet.h"
#include "platform/Erreurs.h"
#include "schematic/model/Broche.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/TexteSchema.h"

int64_t CaracteresTextes(const TAncetre& objet)
{
    // Text[1] of a text is the title block's copy, never drawn.
    if (const auto* t = dynamic_cast<const TTexte*>(&objet)) return NombreCaracteres(t->Text[0]);
    if (const auto* z = dynamic_cast<const TZoneTexte*>(&objet)) {
        int64_t n = 0;
        for (const std::string& l : z->Line) n += NombreCaracteres(l);
        return n;
    }
    if (const auto* d = dynamic_cast<const TDessinDaT*>(&objet)) return NombreCaracteres(d->Text);
    if (const auto* l = dynamic_cast<const TLabele*>(&objet)) return NombreCaracteres(l->Text);
    if (const auto* e = dynamic_cast<const TEntreBus*>(&objet)) return NombreCaracteres(e->Text);
    if (const auto* m = dynamic_cast<const TMiniDessin*>(&objet)) return NombreCaracteres(m->Text);
    if (const auto* b = dynamic_cast<const TBroche*>(&objet)) return NombreCaracteres(b->Nom) + NombreCaracteres(b->Num);
    if (const auto* s = dynamic_cast<const TSymbole*>(&objet)) return s->NombreCaracteresTextes();
    return 0;
}

int64_t CaracteresTextes(const TListObjet& liste)
{
    int64_t n = 0;
    // Null entries and objects that are not a TAncetre add nothing.
    for (int i = 0; i < liste.Count(); ++i)
        if (const TObject* o = liste.Items(i))
            if (const auto* a = dynamic_cast<const TAncetre*>(o)) n += CaracteresTextes(*a);
    return n;
}

void TCompteCaracteres::Ajouter(int64_t n)
{
    // The sum is updated before the test, so after a throw the total still includes the refused
    // text.
    m_total += n;
    if (m_total > BorneCaracteresTextes()) throw platform::ERangeError(TexteNombreCaracteresTextesMax());
}

std::string DepassementCaracteres(int64_t total)
{
    // The test is strict, as in Ajouter: a total equal to the bound passes both.
    return total > BorneCaracteresTextes() ? TexteNombreCaracteresTextesMax() : std::string();
}
