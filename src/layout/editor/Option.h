#pragma once
// The layout program's preferences: one record read at start-up from the
// program's options file and written back after the options dialog, at exit and
// by the manufacturing dialogs. Every field is named by its key in the file.
// Values read from the file are brought into the ranges the options dialog
// allows, so a hand-edited file can never hand the editor a zero autosave
// period or a zero grid step.
#include <array>
#include <cstdint>
#include <string>

#include "layout/model/Faces.h"
#include "layout/output/GerberOption.h"
#include "layout/output/Magasin.h"
#include "platform/IniFile.h"

struct TOption {
    // "Couleur"
    std::array<int32_t, 16> ncolor{};
    // "Preference"
    bool piste45 = true;
    bool bordure45 = true;
    bool aff_status = true;
    bool popup = true;
    bool conf_delete = false;
    bool texte_rapide = false;
    bool angle = true;
    bool segment_filaire = false;
    bool btn_connexion = false;
    bool hint = true;
    bool regle = true;
    bool marge = true;
    bool juxtaposition = true;
    bool contour = false;
    bool guide_fait = true;
    bool modifier = false;
    bool chevelu = true;
    int32_t bak_min = 5;
    int32_t bak_nom = 5;
    bool bak_auto = false;
    bool bak_sauto = false;
    bool bak_creer = true;
    bool bak_userep = false;
    bool Sou_Zo = true;
    bool Sou_Re = true;
    int32_t Sou_Aw = 1;
    double Sou_Kz = 1.1;
    bool exp_wmf = false;
    bool exp_emf = false;
    bool exp_nb = false;
    bool exp_con = false;
    bool exp_bla = true;
    bool exp_confi = true;
    double accro1 = 127;
    double accro2 = 63.5;
    double grille1 = 127;
    double grille2 = 63.5;
    bool arrondir_angle = false;
    std::string editeur;
    // "Old_Fichier": ancien1 .. ancien3, the most recent first.
    std::array<std::string, 3> ancien;
    int32_t methv = 1;
    // "Demarrage"
    uint8_t dem1 = 3;
    bool dem4_1 = true;
    bool dem4_2 = true;
    bool dem4_3 = true;
    bool dem3 = true;
    bool dem5 = false;
    bool dem6 = true;
    bool dem12 = true;
    int32_t dem7 = 3;
    int32_t dem8 = 0;
    int32_t dem9 = 8;
    int32_t dem10 = 0;
    bool dem11 = false;
    // "Preference"
    int32_t largeur1 = 10;
    int32_t largeur2 = 50;
    // "Dlg_wait"
    int32_t left = 0;
    int32_t top = 0;
    // "Preference"
    int32_t strap_dtp = 80;
    int32_t strap_dia = 150;
    int32_t tra_dtp = 50;
    int32_t tra_dia = 150;
    bool tra_contour = true;
    // "Usinage"
    TMagasin magasin;
    // The Gerber keys, in the output layer's own record.
    TOptionGerber Gerber;
    TOptionDetourage fao;
};

// The program-wide record, and the reset defaults every missing key falls back to.
extern TOption Option;
extern TOption OptionDefaut;

// Colour indexes of ncolor.
inline constexpr int CouleurFond = 0;
inline constexpr int CouleurPisteCuivre = 1;
inline constexpr int CouleurPisteComposant = 2;

void RAZOptionCouleur(TOption& R);
// Every field to its default (tools 21 to 30 untouched), colours included.
void RAZOptionPerso(TOption& R);
// The whole program-wide record into the options file (other sections of the
// file, such as the dialogs' remembered entries, are kept).
void EcrireOptionPerso();
// Reads the program-wide record; without a file, resets it and writes one.
void LireOptionPerso();
// Fills OptionDefaut with the reset defaults (at start-up, before the first read).
void InitOptionDefaut();

// The drawing options of the printing and the clipboard export
// (OptionDessinPV) from the program-wide record.
void RemplirOptionDessinPV();

// Track colour of a face: 0 copper, 1 component, any other black.
int32_t CouleurFace(int32_t face);

// Brings every field into the range the options dialog allows (the nearest
// bound); a colour that is not one is given its default.
void BornerOption(TOption& R);

// The layers a new window shows, as the "Demarrage" keys hold them.
TCV CouchesDemarrage(const TOption& R);
void DefinirCouchesDemarrage(TOption& R, const TCV& Couches);
