#pragma once
// The base of every object defined by two end points (tracks, wires, guides,
// border lines, outline strokes), and the list of such objects with its hit
// search and the clean-up that merges collinear pieces.
#include "foundation/EcritureDocument.h"
#include <string>
#include <utility>

#include "foundation/Geometrie.h"
#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "primitives/OperationsModele.h"

// The geometry of an object defined by its two ends A1 and A2, over whichever
// base the object's family needs (a plain visible object, a sheet-bound one
// ...). Whether a rectangle takes the object is each family's own rule, so
// DansRectangle is left to it; Assign and Dupliquer stay abstract.
template <class Base>
class TPlaceParA1A2 : public Base {
public:
    using Base::Base;

    TPoint A1;
    TPoint A2;

    void Agrandir(bool doubler) override { AgrandirPoints(doubler, A1, A2); }
    void Deplacer(TPoint Delta) override { DeplacerPoints(Delta, A1, A2); }
    void Miroir(TPoint Centre, bool surX) override { MiroirPoints(Centre, surX, A1, A2); }
    void Tourner(TPoint Centre, int32_t Angle) override { TournerPoints(Centre, Angle, A1, A2); }
    // Exchanges the two ends.
    virtual void Permutter() { std::swap(A1, A2); }

    double Longueur() const { return DistanceEntrePoint(A1, A2); }
    bool IsVertical() const { return A1.X == A2.X; }
    bool IsHorizontal() const { return A1.Y == A2.Y; }
};

class TCustomA1A2 : public TPlaceParA1A2<TVisible> {
public:
    TCustomA1A2() = default;
    TCustomA1A2(TPoint a1, TPoint a2)
    {
        A1 = a1;
        A2 = a2;
    }

    // Copies the two ends. Dupliquer stays abstract: each concrete class makes its own.
    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    // Either end in the rectangle.
    bool DansRectangle(TPoint P1, TPoint P2) const override;
    // "[x1,y1], [x2,y2]"
    virtual std::string TexteInfo() const;
    // x1·y1·x2·y2·
    virtual void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }

    // The ends are P and Q, in either order.
    bool SurLesPoints(TPoint P, TPoint Q) const;
    bool IdentiqueA(const TCustomA1A2& autre) const;
    // Shares an end with autre: then turned, when only its A1 is shared, so
    // that its A2 is; false, unchanged, when it shares none. Whoever walks a
    // chain of pieces from autre then finds its far end in A1.
    bool TournerVersCommune(const TCustomA1A2& autre);
    // Hit test: true when P is within `best` of an end or of the interior;
    // best and code then tell how near and where.
    bool DuPoint(TPoint P, double& best, TPositionSD& code) const;
    bool IsPoint() const { return A1 == A2; }
    // The slope; 1.7e308 for a vertical object (or a point).
    double CoefDir() const;
};

// Told of each object a list's clean-up frees, just before it is freed, so
// that whoever still points at it (a window's highlights, an undo record)
// lets go of it at once.
class IEcouteurLiberation {
public:
    virtual ~IEcouteurLiberation() = default;
    virtual void ObjetLibere(TObject* objet) = 0;
};

// Items are TCustomA1A2 objects; the list frees nothing except where its
// clean-up says so.
class TListCustomA1A2 : public TListObjetV {
public:
    // Told of what the clean-ups free; not owned.
    IEcouteurLiberation* Ecouteur = nullptr;
    // Frees an object the list no longer holds, after telling the listener.
    // While Corbeille is set, the object is kept there instead, unfreed and
    // untold: a command that may have to give the board back as it was
    // frees it only once it went through.
    void LibererObjet(TObject* objet);
    std::vector<TObject*>* Corbeille = nullptr;

    TCustomA1A2* Element(int i) const { return Objet<TCustomA1A2>(i); }

    // The object hit by P within the tolerance: the nearest one, the later one
    // of equally near ones; nullptr (code pNul) when none.
    TCustomA1A2* Chercher(TPoint P, double tolerance, TPositionSD& code) const;
    // The first other item with the same ends as obj.
    TCustomA1A2* ChercherIdentiqueA(const TCustomA1A2& obj) const;
    // The first other item sharing an end with obj with exactly obj's slope.
    bool DansList(const TCustomA1A2& obj, int& i) const;

    // Frees and removes the items whose two ends coincide.
    void OptimiserNul();
    // Frees and removes every item with the same ends as an earlier one.
    void OptimiserSuperpose();
    // Both clean-ups above, then merges collinear pieces that share an end;
    // the merged object keeps the class and attributes of the later piece.
    void OptimiserAngle();
};
