# Written by tools/unite/grouper: the files of cmake/HorsUnite.cmake packed,
# target by target, into batches that compile together (suite_lot_hors_unite:
# target, batch name, files). Run the script again after changing that list.
