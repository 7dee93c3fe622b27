/*
 * Holds what one deletion took out of a document and either puts it back or frees it. Quoi decides
 * how the lists are read, and above all which objects the record owns. NoterPistesVidees records
 * the track numbers left empty, and Restaurer later renumbers those that were taken meanwhile.
 * Restaurer leaves the lists filled, so after a success the record must be emptied with Vider:
 * Liberer would free objects the document now holds.
 */
#include "layout/editor/UndoPV.h"

#include <map>

#include "layout/model/Composant.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/HachageCle.h"
#include "primitives/BornesDessin.h"

namespace {

void Liberer(TListObjet& l)
{
    l.FreeObjetPointe();
    l.Clear();
}

// Appends the entries that still name an object.
void AjouterPresents(TListObjet& dest, const TListObjet& source)
{
    for (int i = 0; i < source.Count(); ++i)
        if (TObject* o = source.Items(i))
            dest.Add(o);
}

} // namespace

void TUndo::Assign(const TUndo& autre)
{
    // Both records then name the same objects, so only one of them may be freed with Liberer; the
    // other needs Vider.
    ListS.Assign(autre.ListS);
    ListC.Assign(autre.ListC);
    ListG.Assign(autre.ListG);
    ListBo.Assign(autre.ListBo);
    ListT.Assign(autre.ListT);
    ListPM.Assign(autre.ListPM);
    ListLo.Assign(autre.ListLo);
    Quoi = autre.Quoi;
    Valide = autre.Valide;
    PistesVidees = autre.PistesVidees;
}

void TUndo::Vider()
{
    for (TListObjet* l : {&ListS, &ListC, &ListG, &ListBo, &ListT, &ListPM, &ListLo})
        l->Clear();
    PistesVidees.clear();
}

void TUndo::Liberer()
{
    // The members call the file's helper as ::Liberer, because the plain name would mean this
    // method.
    if (Quoi == 1) {
        // The merged segment (third) belongs to the document.
        for (int i = 0; i < ListS.Count() && i < 2; ++i)
            delete ListS.Items(i);
        ListS.Clear();
    } else {
        ::Liberer(ListS);
    }
    ::Liberer(ListC);
    // Connections made to replace a track stay in the document; a single
    // connection is never freed here either.
    if (Quoi != 2 && ListG.Count() != 1)
        ::Liberer(ListG);
    for (TListObjet* l : {&ListBo, &ListT, &ListPM, &ListLo})
        ::Liberer(*l);
    // Drops the pointers that were not freed above, such as the connections of kind 2, and the
    // track numbers. Quoi and Valide keep their values.
    Vider();
}

void TUndo::NoterPistesVidees(const TTypon& doc)
{
    // Call this after the segments have left the document, or their own tracks would still count
    // as present. If segments of tracks 4 and 7 were removed and the document still has one of
    // track 4, only 7 is noted.
    std::set<int32_t> presentes;
    for (int i = 0; i < doc.LSeg.Count(); ++i)
        if (const TSegment* s = doc.LSeg.GetSegment(i))
            presentes.insert(s->Piste);
    for (int i = 0; i < ListS.Count(); ++i)
        if (const auto* s = dynamic_cast<const TSegment*>(ListS.Items(i)); s && !presentes.count(s->Piste))
            PistesVidees.insert(s->Piste);
}

void TUndo::Oublier(const TObject* objet)
{
    // Entries are set to null rather than deleted because positions carry meaning: in kind 1 the
    // third entry is the merged segment. The pointer is only compared, never dereferenced, so the
    // object may already be freed.
    for (TListObjet* l : {&ListS, &ListC, &ListG, &ListBo, &ListT, &ListPM, &ListLo})
        for (int i = 0; i < l->Count(); ++i)
            if (l->Items(i) == objet)
                l->SetItems(i, nullptr);
}

bool TUndo::RetirerPistes(bool speciaux)
{
    if (Quoi != 3) {
        Liberer();
        return false;
    }
    ::Liberer(ListS);
    PistesVidees.clear();
    // Runs backwards so that Delete(i) does not shift entries still to be visited.
    for (int i = ListC.Count() - 1; i >= 0; --i) {
        auto* c = dynamic_cast<TComposant*>(ListC.Items(i));
        if (!c || !(c->IsStrap() || c->IsTraverse()))
            continue;
        if (speciaux) {
            delete c;
            ListC.Delete(i);
        } else if (c->IsTraverse()) {
            // Its track is gone: a new track that took its number is not its own.
            PistesVidees.insert(c->Divers.ReserveI);
        }
    }
    // ListS was emptied above and is not looked at. Null entries do not count, so a list of nulls
    // alone gives false.
    for (const TListObjet* l : {&ListC, &ListG, &ListBo, &ListT, &ListPM, &ListLo})
        for (int i = 0; i < l->Count(); ++i)
            if (l->Items(i))
                return true;
    return false;
}

TAjoutTypon TUndo::Ajout() const
{
    // Counts the entries that still name an object, as Restaurer skips the null ones.
    auto presents = [](const TListObjet& l) {
        int64_t n = 0;
        for (int i = 0; i < l.Count(); ++i)
            if (l.Items(i))
                ++n;
        return n;
    };
    TAjoutTypon a;
    switch (Quoi) {
    // Connections in ListG are counted in no case.
    case 0: a.Segments = ListS.Count() > 0 && ListS.Items(0) ? 1 : 0; break;
    // Two segments back for the one that merged them.
    case 1: a.Segments = 1; break;
    // The connections of this kind are taken out of the document by Restaurer, not added.
    case 2:
        a.Segments = presents(ListS);
        a.Composants = presents(ListC);
        break;
    case 3:
        a.Segments = presents(ListS);
        a.Composants = presents(ListC);
        a.Bordures = presents(ListBo);
        a.Textes = presents(ListT);
        a.PlansMasse = presents(ListPM);
        for (int i = 0; i < ListPM.Count(); ++i)
            if (const auto* p = dynamic_cast<const TPlanMasse*>(ListPM.Items(i))) a.PiecesPlans += p->NombrePieces();
        a.Logos = presents(ListLo);
        for (int i = 0; i < ListC.Count(); ++i)
            if (const auto* c = dynamic_cast<const TComposant*>(ListC.Items(i))) a.Caracteres += c->CaracteresTextes();
        for (int i = 0; i < ListT.Count(); ++i)
            if (const auto* t = dynamic_cast<const TTexteT*>(ListT.Items(i))) a.Caracteres += NombreCaracteres(t->Text);
        break;
    default: break;
    }
    return a;
}

bool TUndo::Restaurer(TTypon& doc)
{
    if (Quoi == 1) {
        // Tested before anything is added, so a false result leaves the document as it was.
        if (ListS.Count() < 3 || !ListS.Items(2) || doc.LSeg.IndexOf(ListS.Items(2)) < 0)
            return false;
        doc.LSeg.Add(ListS.Items(0));
        doc.LSeg.Add(ListS.Items(1));
        doc.LSeg.Remove(ListS.Items(2));
        return true;
    }
    if (Quoi > 3)
        return true;

    // A track this deletion emptied comes back under a new number when the
    // document uses its number again (a track drawn since took it).
    std::set<int32_t> utilises;
    for (int i = 0; i < doc.LSeg.Count(); ++i)
        if (const TSegment* s = doc.LSeg.GetSegment(i))
            utilises.insert(s->Piste);
    // A via carries its track number in ReserveI, so a number can be in use without any segment
    // bearing it.
    for (int i = 0; i < doc.LCom.Count(); ++i)
        if (const TComposant* c = doc.LCom.GetComposant(i); c && c->IsTraverse())
            utilises.insert(c->Divers.ReserveI);
    std::map<int32_t, int32_t> nouveaux;
    int32_t prochain = 0;
    for (int32_t n : PistesVidees)
        if (utilises.count(n)) {
            // The document is asked once, because the renumbered tracks are not in it yet; the
            // next numbers count up from there. With 5 and 8 both taken and 12 returned, 5 becomes
            // 12 and 8 becomes 13.
            if (nouveaux.empty())
                prochain = doc.LSeg.GetNewNumeroPiste();
            nouveaux[n] = prochain++;
        }
    // Only numbers in the map change. A segment whose track kept other segments in the document
    // was never noted in PistesVidees and rejoins that track.
    for (int i = 0; i < ListS.Count(); ++i)
        if (auto* s = dynamic_cast<TSegment*>(ListS.Items(i)))
            if (const auto it = nouveaux.find(s->Piste); it != nouveaux.end())
                s->Piste = it->second;

    // Components come back one by one so that two restored ones never share
    // an ID either.
    // The IDs in use kept as they come back: a look through the whole list
    // per component would be quadratic when a large deletion is undone.
    auto ajouterComposants = [&] {
        platform::TEnsembleCle<int32_t> pris;
        pris.reserve(static_cast<size_t>(doc.LCom.Count() + ListC.Count()));
        for (int i = 0; i < doc.LCom.Count(); ++i)
            if (const TComposant* c = doc.LCom.GetComposant(i))
                pris.insert(c->Divers.ID);
        // The smallest ID from 1 not in use (GetNewID): IDs are only added,
        // so it never goes down.
        int32_t libre = 1;
        for (int i = 0; i < ListC.Count(); ++i) {
            auto* c = dynamic_cast<TComposant*>(ListC.Items(i));
            if (!c)
                continue;
            // A via must follow its track to the new number, by the same map as the segments.
            if (c->IsTraverse())
                if (const auto it = nouveaux.find(c->Divers.ReserveI); it != nouveaux.end())
                    c->Divers.ReserveI = it->second;
            if (pris.count(c->Divers.ID)) {
                const int32_t ancien = c->Divers.ID;
                // With IDs 1, 2 and 4 in use, a restored component of ID 2 moves libre from 1 to 3
                // and takes 3. If the next one bears 4, the search resumes at 3 and stops at 5.
                while (pris.count(libre))
                    ++libre;
                c->Divers.ID = libre;
                // In kind 2 the connections were made for the document and are being removed from
                // it, so they are left alone.
                if (Quoi != 2)
                    for (int k = 0; k < ListG.Count(); ++k)
                        if (auto* g = dynamic_cast<TGuide*>(ListG.Items(k)))
                            g->ChangerIDComposant(ancien, c->Divers.ID);
            }
            // Inserted at once so that the next component of the list sees this ID as taken.
            pris.insert(c->Divers.ID);
            doc.LCom.Add(c);
        }
    };

    switch (Quoi) {
    case 0:
        if (ListS.Count() > 0 && ListS.Items(0))
            doc.LSeg.Add(ListS.Items(0));
        break;
    case 2:
        AjouterPresents(doc.LSeg, ListS);
        for (int i = 0; i < ListG.Count(); ++i)
            if (TObject* g = ListG.Items(i))
                doc.LGui.Remove(g);
        ajouterComposants();
        break;
    case 3:
        AjouterPresents(doc.LSeg, ListS);
        ajouterComposants();
        AjouterPresents(doc.LGui, ListG);
        AjouterPresents(doc.LBor, ListBo);
        AjouterPresents(doc.LTexte, ListT);
        AjouterPresents(doc.LPlanM, ListPM);
        // The planes were appended at the end, so the list is sorted by type again.
        doc.LPlanM.TrierSelonType();
        AjouterPresents(doc.LLogo, ListLo);
        break;
    default:
        break;
    }
    return true;
}
