#pragma once
// The components' statements (their pads' flashes and their silkscreen)
// formatted ahead by other threads while a streamed RS274-X generation
// writes everything else. With texts, the strokes of the fields are most of
// the bytes of a board's files; what a component writes depends on nothing
// but the component, the font and the aperture table the first pass
// settled, so blocks of components can be formatted anywhere and handed
// back in the board's order.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "layout/output/Gerber.h"

// How many processors the process may run on (at least one).
int ProcesseursPermis();

// How many threads format components ahead: those the generation and its
// writer leave, at most three, and none rather than one.
int FilsComposants();
// For the tests: that many threads whatever the processors; -1 goes back
// to the processors' choice.
void ImposerFilsComposants(int Fils);

// Which of the silkscreen files (".ge4", ".ge5", ".ge6") take the silkscreen
// of a component placed on that face.
std::array<bool, 3> FichiersSerigraphie(uint8_t Place, const TOptionGerber& Option);

class TComposantsAvance {
public:
    // Components taken together by one thread.
    static constexpr int TailleBloc = 16;
    // The blocks formatted and not yet given back, at most (the one being
    // read included).
    static constexpr int BlocsEnAvance = 4;

    // Starts up to Fils threads on copies of Modele (its apertures, format
    // and font as the first pass left them). Nothing is started when the
    // board has too few components to share; Actif then tells it.
    TComposantsAvance(const TGenerateurGerber& Modele, const TTypon& Typon, int Fils);
    ~TComposantsAvance();
    TComposantsAvance(const TComposantsAvance&) = delete;
    TComposantsAvance& operator=(const TComposantsAvance&) = delete;

    // What a component writes in each file: its pads' flashes on the
    // solder side, on the component side and in the holes' file, and its
    // silkscreen.
    enum { PartieCuivre, PartieComposant, PartieTrous, PartieSerigraphie, NbParties };
    using TParties = std::array<std::string_view, NbParties>;

    bool Actif() const { return !m_fils.empty(); }
    // What component i of the board writes, asked for in increasing order
    // of i; valid until the next call. An error of a thread is raised here.
    TParties Composant(int i);
    // Stops the threads and adds the extremes of their coordinates to
    // Principal's; false when a thread met an aperture the first pass had
    // not settled (the two passes then disagree).
    bool Terminer(TGenerateurGerber& Principal);

private:
    struct TBloc {
        std::array<TTamponGerber, NbParties> Octets;
        // The end of each component's bytes in each part.
        std::array<std::vector<size_t>, NbParties> Fins;
        bool Pret = false;
    };

    void Boucle(TGenerateurGerber& G);
    void Arreter();

    const TTypon& m_typon;
    size_t m_apertures = 0;
    // Each component's field widths, measured here: the measure may use the
    // display's fonts, which belong to this thread.
    std::vector<std::array<int32_t, 4>> m_largeurs;
    std::vector<std::unique_ptr<TGenerateurGerber>> m_generateurs;
    std::vector<TBloc> m_blocs; // block b in m_blocs[b % size]
    int m_nbBlocs = 0;
    int m_prochain = 0; // the next block to format
    int m_rendus = 0;   // the blocks given back, whose room is free
    int m_courant = -1; // the block being read
    bool m_arret = false;
    std::exception_ptr m_erreur;
    std::mutex m_mutex;
    std::condition_variable m_place, m_pret;
    std::vector<std::thread> m_fils;
};
