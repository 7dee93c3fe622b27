# Written by tools/unite/grouper: the files of cmake/HorsUnite.cmake packed,
# target by target, into batches that compile together (suite_lot_hors_unite:
# target, batch name, files). Run the script again after changing that list.
suite_lot_hors_unite(footprint_editor hors0 src/footprint_editor/Glyphes.cpp src/footprint_editor/PressePap.cpp)
suite_lot_hors_unite(layout_editor hors0 src/layout/editor/CadreMDI.cpp src/layout/editor/ChildGenerique.cpp src/layout/editor/ChildRetouche.cpp src/layout/editor/ChildTouches.cpp src/layout/editor/Dial101.cpp src/layout/editor/Dial105.cpp src/layout/editor/Dial108.cpp src/layout/editor/Dial110.cpp src/layout/editor/Dial111.cpp src/layout/editor/Dial117.cpp src/layout/editor/Dial122.cpp src/layout/editor/Dial123.cpp)
suite_lot_hors_unite(layout_editor hors1 src/layout/editor/ChildComposant.cpp src/layout/editor/ChildPiste.cpp src/layout/editor/Dial106.cpp src/layout/editor/Dial124.cpp src/layout/editor/Dial127.cpp src/layout/editor/Dial128.cpp src/layout/editor/Dial129.cpp src/layout/editor/Peinture.cpp)
suite_lot_hors_unite(layout_editor hors2 src/layout/editor/Dial103.cpp src/layout/editor/Dial107.cpp src/layout/editor/PeintureComposant.cpp)
suite_lot_hors_unite(platform hors1 src/platform/CanvasMetafichier.cpp src/platform/CanvasWmf.cpp)
suite_lot_hors_unite(schematic_editor hors0 src/schematic/editor/CadreMDI.cpp src/schematic/editor/Child1OutilsEdition.cpp src/schematic/editor/Child1OutilsFil.cpp src/schematic/editor/Child1Transfert.cpp src/schematic/editor/Dial104.cpp src/schematic/editor/Dial112.cpp src/schematic/editor/Dial113.cpp src/schematic/editor/Dial116.cpp src/schematic/editor/Dial121.cpp src/schematic/editor/Dial125.cpp src/schematic/editor/Dial126.cpp src/schematic/editor/Dial127.cpp)
suite_lot_hors_unite(schematic_editor hors1 src/schematic/editor/Child1.cpp src/schematic/editor/Dial109.cpp src/schematic/editor/Dial129.cpp src/schematic/editor/ImpressionDR.cpp src/schematic/editor/ListeObjets.cpp src/schematic/editor/Undo.cpp src/schematic/editor/block.cpp src/schematic/editor/dial133.cpp src/schematic/editor/pressepap.cpp src/schematic/editor/uToolC.cpp)
suite_lot_hors_unite(schematic_editor hors2 src/schematic/editor/Child1OutilsModifier.cpp src/schematic/editor/Dial114.cpp src/schematic/editor/Dial119.cpp)
suite_lot_hors_unite(schematic_model hors0 src/schematic/model/Folio.cpp src/schematic/model/GeometrieSymbole.cpp)
suite_lot_hors_unite(symbol_editor hors0 src/symbol_editor/CadreMDI.cpp src/symbol_editor/ChildEdition.cpp src/symbol_editor/Dial10.cpp src/symbol_editor/Dial15.cpp)
suite_lot_hors_unite(test_e2e hors0 tests/e2e/BibliothequeE2E.cpp tests/e2e/EcransXvfbE2E.cpp tests/e2e/GerberGerbvE2E.cpp tests/e2e/MetafichiersLibreOfficeTest.cpp tests/e2e/TransfertDravenelE2E.cpp)
suite_lot_hors_unite(test_e2e hors1 tests/e2e/ChaineCompleteE2E.cpp tests/e2e/KolmerigE2E.cpp)
suite_lot_hors_unite(test_e2e hors2 tests/e2e/ChaineCompleteFabrication.cpp tests/e2e/InstanceUniqueE2E.cpp)
suite_lot_hors_unite(test_layout_editor hors0 tests/layout/editor/ModifierComposantTest.cpp tests/layout/editor/OptimisationDialoguesTest.cpp)
suite_lot_hors_unite(test_layout_model hors0 tests/layout/model/test_analyse_typon.cpp tests/layout/model/test_canvasExt_PV0.cpp tests/layout/model/test_declarations.cpp tests/layout/model/test_lecture_hostile.cpp)
suite_lot_hors_unite(test_toolbar hors0 tests/toolbar/FenetresDatesTest.cpp tests/toolbar/FenetresGlisserTest.cpp tests/toolbar/FenetresPopupsTest.cpp)
