/*
 * Exercises sheet sets and lists of objects placed on sheets: stepping through a set, its
 * membership limits, the texts that name sheets, and gathering, moving or deleting objects by
 * sheet. Sheet indexes count from 0 and the texts from 1, so index 8 reads as sheet 9. The list
 * test is one sequence on one owning list, where later checks rely on what earlier calls left.
 */
#include <gtest/gtest.h>

#include "schematic/model/AvecFolio.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/OutilsSchema.h"

TEST(SetFolio, WalkingASetOfSheets)
{
    const TSetFolio vide;
    EXPECT_EQ(GetFolioSuivant(vide, -1), -1);
    EXPECT_EQ(GetFolioSuivant(vide, 4), -1);
    EXPECT_EQ(GetFolioPrecedent(vide, 4), -1);
    // With no further sheet in the direction asked, the walk answers its starting sheet, so 3
    // stays 3; only an empty set gives -1.
    EXPECT_EQ(GetFolioSuivant(TSetFolio{3}, 3), 3);
    EXPECT_EQ(GetFolioSuivant(TSetFolio{3}, -1), 3);
    EXPECT_EQ(GetFolioSuivant(TSetFolio{3, 9}, 3), 9);
    EXPECT_EQ(GetFolioPrecedent(TSetFolio{0, 5}, 5), 0);
    EXPECT_EQ(GetFolioPrecedent(TSetFolio{0, 5}, 0), 0);
    // The walk looks no further than the 250 sheets a document may hold.
    EXPECT_EQ(GetFolioSuivant(TSetFolio{251}, 0), 0);
    EXPECT_EQ(NombreElement(TSetFolio{0, 250, 251}), 2);
}

TEST(SetFolio, MembershipStaysWithinTheSet)
{
    TSetFolio s{0, 255};
    EXPECT_TRUE(s.Contient(255));
    EXPECT_FALSE(s.Contient(256));
    EXPECT_FALSE(s.Contient(-1));
    EXPECT_FALSE(s.Contient(300));
    EXPECT_THROW(s.Inclure(256), platform::ERangeError);
    s.Exclure(0);
    EXPECT_FALSE(s.Contient(0));
}

TEST(SetFolio, TextsNamingSheets)
{
    EXPECT_EQ(TexteSetFolio(TSetFolio{0}), "1. ");
    EXPECT_EQ(TexteSetFolio(TSetFolio{0, 2, 3}), "1, 3, 4. ");
    EXPECT_EQ(TexteSetFolio(TSetFolio{}), "");
    EXPECT_EQ(TitreAvecInfoFolio("Liste", TSetFolio{1}), "Liste / Feuille: 2. ");

    const std::pair<int32_t, const char*> styles[] = {{0, "09"}, {1, "F=9"}, {2, "Fo=9"}, {3, "Folio 9"},
                                                      {12, "Fe=9"}, {13, "Feuille 9"}, {14, "( Feuille 9 )"}, {5, ""}};
    for (const auto& [style, texte] : styles) EXPECT_EQ(TexteFolio(8, style), texte) << style;
    EXPECT_EQ(TexteFolio(9, 0), "10");
    EXPECT_EQ(TexteFolio(0, 14), "( Feuille 1 )");
}

TEST(ListObjetAF, PerSheetOperations)
{
    ListeProprietaire<TListObjetAF> l;
    // The junction carries its sheet number in X until the next loop copies it to Folio. Sheet 300
    // is above 255, the highest member a set accepts.
    for (int32_t f : {2, 1, 2, 300}) l.Add(new TJonction(TPoint{f, 0}));
    for (int i = 0; i < l.Count(); ++i) l.ObjetAF(i)->Folio = l.Objet<TJonction>(i)->GetPosition().X;

    TListObjet garde;
    garde.Add(l[0]);
    l.GarderSelonFolio(garde, TSetFolio{});
    EXPECT_EQ(garde.Count(), 0); // emptied first, also when nothing matches
    l.GarderSelonFolio(garde, TSetFolio{1, 2, 255});
    EXPECT_EQ(garde.Elements(), (std::vector<TObject*>{l[0], l[1], l[2]})); // sheet 300 never gathered

    EXPECT_EQ(l.NombreObjet(2), 2);
    l.ChangerDeFolio(1, 7);
    EXPECT_EQ(l.ObjetAF(1)->Folio, 7);

    TObject* garde7 = l[1];
    // Both objects of sheet 2 go, leaving those of sheets 7 and 300 in their order. Once sheet 7
    // is deleted too, the object of sheet 300 is the one moved to sheet 4.
    EXPECT_EQ(l.EffacerFolio(2), 2);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0], garde7);
    EXPECT_EQ(l.EffacerFolio(TSetFolio{7}), 1);
    l.ChangerTousDeFolio(4);
    EXPECT_EQ(l.ObjetAF(0)->Folio, 4);
}
