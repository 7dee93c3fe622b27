// The statements of the Gerber files: coordinates measured from the layout's
// origin with y upward, aperture selection, lines, flashes, arcs and regions.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

#include "layout/output/Gerber.h"
#include "layout/model/PiecesPlan.h"
#include "platform/Conversions.h"
#include "platform/StringList.h"
#include "primitives/Arc.h"
#include "primitives/CustomA1A2.h"
#include "primitives/CustomZone.h"

TPoint TGenerateurGerber::PointGerber(TPoint P) const
{
    // In 64 bits: a point far from the origin must not wrap.
    const int64_t x = int64_t(P.X) - m_origine.X;
    const int64_t y = -(int64_t(P.Y) - m_origine.Y);
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

namespace {

// The integer digits of a coordinate text: those before the point, or with
// fixed digits all but the decimals (leading zeros are never written).
int32_t ChiffresEntiersGerber(const TFormatGerber& F, std::string_view Texte)
{
    int32_t chiffres = 0;
    for (char c : Texte) {
        if (c == '.') return chiffres;
        if (c >= '0' && c <= '9') ++chiffres;
    }
    return F.FormatNombre == 0 ? chiffres : std::max(0, chiffres - std::max(0, F.NbDecimale));
}

// Room for any number NombreGerberDans writes itself; longer texts come
// from TexteNombreGerber.
constexpr int TailleNombreGerber = 32;

// The digits of N (below 10^8) as eight bytes, the first in the lowest,
// with the leading zeros as zero bytes and not yet in ASCII: the number is
// split in halves, quarters and eighths within one 64-bit word, each
// division by a multiplication and a shift exact in its range.
inline uint64_t HuitChiffres(uint32_t N)
{
    static_assert(std::endian::native == std::endian::little, "the first digit goes in the lowest byte");
    const uint64_t haut = N / 10000, bas = N % 10000;
    uint64_t x = haut | (bas << 32);
    const uint64_t centaines = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
    x = centaines | ((x - centaines * 100) << 16);
    const uint64_t dizaines = ((x * 103) >> 10) & 0x000F000F000F000FULL;
    return dizaines | ((x - dizaines * 10) << 8);
}

// The decimal digits of N at Dest; the end of them. A board has millions of
// numbers, nearly all below 10^8: those are formed in one word and stored
// at once (the eight bytes at Dest must be writable; the ones past the end
// are left to what follows). Larger ones go two digits at a time.
inline char* ChiffresDecimaux(char* Dest, uint64_t N)
{
    if (N < 100000000) {
        if (N == 0) {
            *Dest = '0';
            return Dest + 1;
        }
        const uint64_t x = HuitChiffres(uint32_t(N));
        // The leading zero digits are the low zero bytes of the word.
        const int bitsZeros = std::countr_zero(x) & ~7;
        const uint64_t texte = (x + 0x3030303030303030ULL) >> bitsZeros;
        std::memcpy(Dest, &texte, sizeof texte);
        return Dest + 8 - bitsZeros / 8;
    }
    static constexpr char paires[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    int chiffres = 1;
    for (uint64_t seuil = 10; chiffres < 20 && N >= seuil; seuil *= 10) {
        ++chiffres;
        if (seuil > UINT64_MAX / 10) break;
    }
    char* const fin = Dest + chiffres;
    char* p = fin;
    while (N >= 100) {
        const auto i = size_t(N % 100) * 2;
        N /= 100;
        *--p = paires[i + 1];
        *--p = paires[i];
    }
    if (N >= 10) {
        *--p = paires[N * 2 + 1];
        *--p = paires[N * 2];
    } else {
        *--p = char('0' + N);
    }
    return fin;
}

// NombreGerberDans for one unit: the divisor known to the compiler turns
// each division into a multiplication.
template <uint64_t Diviseur>
size_t NombreGerberUnite(int32_t X, char* Dest, bool Fixe, int D, int Entiers)
{
    static constexpr uint64_t puissances[] = {1, 10, 100, 1000, 10000};
    const uint64_t a = (X < 0 ? uint64_t(-int64_t(X)) : uint64_t(X)) * puissances[D];
    uint64_t n = a / Diviseur;
    const uint64_t reste = a - n * Diviseur;
    if (2 * reste == Diviseur) return std::string::npos;
    if (2 * reste > Diviseur) ++n;
    char* p = Dest;
    if (n == 0) {
        *p++ = '0';
        return size_t(p - Dest);
    }
    if (X < 0) *p++ = '-';
    if (Fixe) {
        if (X < 0) {
            // A negative value keeps the zeros of its integer digits.
            char chiffres[24];
            const int longueur = int(ChiffresDecimaux(chiffres, n) - chiffres);
            for (int i = longueur; i < Entiers + D; ++i) *p++ = '0';
            return size_t(std::copy(chiffres, chiffres + longueur, p) - Dest);
        }
        return size_t(ChiffresDecimaux(p, n) - Dest);
    }
    p = ChiffresDecimaux(p, n / 1000);
    if (const uint64_t fraction = n % 1000; fraction != 0) {
        *p++ = '.';
        const char c[3] = {char('0' + fraction / 100), char('0' + fraction / 10 % 10), char('0' + fraction % 10)};
        const int garde = c[2] != '0' ? 3 : c[1] != '0' ? 2 : 1;
        p = std::copy(c, c + garde, p);
    }
    return size_t(p - Dest);
}

// Writes the text TexteNombreGerber gives for X at Dest and returns its
// length, in integers: the value scaled to the written digits is
// |X| x 10^d / 2540 (inches) or / 100 (millimetres), rounded. The real
// number TexteNombreGerber rounds lies so close to that quotient that both
// round alike, except at an exact half (the real is then a hair above or
// below it) and beyond 4 decimals; those few cases, other units and
// unusual digit counts take TexteNombreGerber itself.
size_t NombreGerberDans(const TFormatGerber& F, int32_t X, char* Dest, std::string& Secours)
{
    const bool fixe = F.FormatNombre != 0;
    const int d = fixe ? std::max(0, F.NbDecimale) : 3;
    const int entiers = std::max(0, F.NbEntier);
    size_t n = std::string::npos;
    if (d <= 4 && (!fixe || entiers + d < TailleNombreGerber - 2)) {
        if (F.Unite == 0) n = NombreGerberUnite<2540>(X, Dest, fixe, d, entiers);
        else if (F.Unite == 1) n = NombreGerberUnite<100>(X, Dest, fixe, d, entiers);
    }
    if (n == std::string::npos) Secours = TexteNombreGerber(F, X);
    return n;
}

} // namespace

TTamponGerber::TTamponGerber(const TTamponGerber& Autre) { AjouterOctets(Autre.Octets()); }

TTamponGerber::TTamponGerber(TTamponGerber&& Autre) noexcept
    : m_octets(std::exchange(Autre.m_octets, nullptr)), m_debut(std::exchange(Autre.m_debut, 0)),
      m_fin(std::exchange(Autre.m_fin, 0)), m_capacite(std::exchange(Autre.m_capacite, 0)),
      m_sortie(std::exchange(Autre.m_sortie, nullptr))
{
}

TTamponGerber& TTamponGerber::operator=(TTamponGerber Autre) noexcept
{
    std::swap(m_octets, Autre.m_octets);
    std::swap(m_debut, Autre.m_debut);
    std::swap(m_fin, Autre.m_fin);
    std::swap(m_capacite, Autre.m_capacite);
    std::swap(m_sortie, Autre.m_sortie);
    return *this;
}

namespace {

// From this size a file's bytes live in their own mapping of whole 2 MB
// pages. The files of a large board are written once into fresh memory,
// and the first touch of each small page is what costs (in a virtual
// machine up to twenty times the formatting); a mapping also grows in
// place or moves without copying its bytes.
constexpr size_t GrandTamponGerber = size_t{2} << 20;

size_t ArrondiGrandTampon(size_t n) { return (n + GrandTamponGerber - 1) & ~(GrandTamponGerber - 1); }

} // namespace

TTamponGerber::~TTamponGerber()
{
    if (m_capacite >= GrandTamponGerber) ::munmap(m_octets, m_capacite);
    else std::free(m_octets);
}

void TTamponGerber::Grandir(size_t n)
{
    if (m_sortie && !Vide()) {
        Vidanger();
        if (m_fin + n <= m_capacite) return;
    }
    size_t capacite = std::max<size_t>(m_capacite, 4096);
    while (capacite < m_fin + n) capacite *= 2;
    Reserve(capacite);
}

void TTamponGerber::Reserve(size_t n)
{
    if (n <= m_capacite) return;
    if (n < GrandTamponGerber) {
        auto* p = static_cast<char*>(std::realloc(m_octets, n));
        if (!p) throw std::bad_alloc();
        m_octets = p;
        m_capacite = n;
        return;
    }
    n = ArrondiGrandTampon(n);
    void* p = MAP_FAILED;
    if (m_capacite >= GrandTamponGerber) {
        p = ::mremap(m_octets, m_capacite, n, MREMAP_MAYMOVE);
    } else {
        p = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            ::madvise(p, n, MADV_HUGEPAGE);
            if (m_fin > 0) std::memcpy(p, m_octets, m_fin);
            std::free(m_octets);
        }
    }
    if (p == MAP_FAILED) throw std::bad_alloc();
    m_octets = static_cast<char*>(p);
    m_capacite = n;
}

void TTamponGerber::Diriger(TSortieGerber* Sortie, size_t Taille)
{
    m_sortie = Sortie;
    Reserve(Taille);
}

void TSortieGerber::Recevoir(TTamponGerber& Tampon)
{
    Ecrire(Tampon.Octets());
    Tampon.Vider();
}

void TTamponGerber::EchangerOctets(TTamponGerber& Autre) noexcept
{
    std::swap(m_octets, Autre.m_octets);
    std::swap(m_debut, Autre.m_debut);
    std::swap(m_fin, Autre.m_fin);
    std::swap(m_capacite, Autre.m_capacite);
}

void TTamponGerber::Vidanger()
{
    if (!m_sortie) return;
    if (!Vide()) m_sortie->Recevoir(*this);
    Vider();
}

void TTamponGerber::AjouterOctets(std::string_view Octets)
{
    if (Octets.empty()) return;
    char* p = Place(Octets.size());
    std::memcpy(p, Octets.data(), Octets.size());
    m_fin += Octets.size();
}

void TTamponGerber::PlaceEnTete(size_t n)
{
    if (!Vide()) return;
    Reserve(n);
    m_debut = m_fin = n;
}

void TTamponGerber::Prefixer(const TTamponGerber& EnTete)
{
    const std::string_view e = EnTete.Octets();
    if (e.size() <= m_debut) {
        m_debut -= e.size();
        if (!e.empty()) std::memcpy(m_octets + m_debut, e.data(), e.size());
        return;
    }
    TTamponGerber tout;
    tout.Reserve(e.size() + (m_fin - m_debut));
    tout.AjouterOctets(e);
    tout.AjouterOctets(Octets());
    *this = std::move(tout);
}

std::vector<std::string> TTamponGerber::Lignes() const
{
    std::vector<std::string> r;
    std::string_view reste = Octets();
    while (!reste.empty()) {
        const size_t fin = reste.find("\r\n");
        r.emplace_back(reste.substr(0, fin));
        if (fin == std::string_view::npos) break;
        reste.remove_prefix(fin + 2);
    }
    return r;
}

platform::TStringList TTamponGerber::Liste() const
{
    platform::TStringList l;
    l.Lignes() = Lignes();
    return l;
}

int TTamponGerber::Count() const { return static_cast<int>(Lignes().size()); }

std::string TTamponGerber::operator[](int i) const
{
    const auto l = Lignes();
    if (i < 0 || i >= static_cast<int>(l.size())) platform::IndiceHorsLimites(i);
    return l[size_t(i)];
}

namespace {

// One number of a coordinate: in Chiffres, or in Secours for the formats
// NombreGerberDans leaves to TexteNombreGerber.
struct TNombreGerber {
    char Chiffres[TailleNombreGerber];
    std::string Secours;
    std::string_view Texte;
    TNombreGerber(const TFormatGerber& F, int32_t X)
    {
        const size_t n = NombreGerberDans(F, X, Chiffres, Secours);
        Texte = n == std::string::npos ? std::string_view(Secours) : std::string_view(Chiffres, n);
    }
};

} // namespace

void TGenerateurGerber::NoterNombres(int32_t Petit, int32_t Grand) const
{
    if (!m_coordonnee) {
        m_plusPetit = Petit;
        m_plusGrand = Grand;
        m_coordonnee = true;
    }
    m_plusPetit = std::min(m_plusPetit, Petit);
    m_plusGrand = std::max(m_plusGrand, Grand);
}

void TGenerateurGerber::EcrireCoord(TPoint P, std::string_view Fin, TTamponGerber& L) const
{
    const TPoint g = PointGerber(P);
    NoterNombres(std::min(g.X, g.Y), std::max(g.X, g.Y));
    if (m_aBlanc) return;
    // Most numbers are written straight into the file's bytes; the few that
    // take the text formatter go the long way.
    char* p = L.Place(2 * TailleNombreGerber + Fin.size() + 4);
    std::string secours;
    *p++ = 'X';
    if (const size_t n = NombreGerberDans(Format, g.X, p, secours); n != std::string::npos) {
        p += n;
        *p++ = 'Y';
        if (const size_t m = NombreGerberDans(Format, g.Y, p, secours); m != std::string::npos) {
            p += m;
            for (char c : Fin) *p++ = c;
            *p++ = '\r';
            *p++ = '\n';
            L.Avancer(p);
            return;
        }
    }
    const TNombreGerber x(Format, g.X), y(Format, g.Y);
    p = L.Place(x.Texte.size() + y.Texte.size() + Fin.size() + 4);
    *p++ = 'X';
    p = std::copy(x.Texte.begin(), x.Texte.end(), p);
    *p++ = 'Y';
    p = std::copy(y.Texte.begin(), y.Texte.end(), p);
    p = std::copy(Fin.begin(), Fin.end(), p);
    *p++ = '\r';
    *p++ = '\n';
    L.Avancer(p);
}

int32_t TGenerateurGerber::EntiersNecessaires() const
{
    if (!m_coordonnee) return 0;
    const TNombreGerber petit(Format, m_plusPetit), grand(Format, m_plusGrand);
    return std::max(ChiffresEntiersGerber(Format, petit.Texte), ChiffresEntiersGerber(Format, grand.Texte));
}

std::string TGenerateurGerber::TexteCoord(TPoint P) const
{
    TTamponGerber l;
    EcrireCoord(P, {}, l);
    const std::string_view o = l.Octets();
    return std::string(o.substr(0, o.size() - 2));
}

void TGenerateurGerber::EcrireSelection(uint8_t Dialecte, int32_t Code, TTamponGerber& L) const
{
    if (m_aBlanc) return;
    char* p = L.Place(32);
    if (Dialecte == 1) {
        *p++ = 'G';
        *p++ = '5';
        *p++ = '4';
    }
    *p++ = 'D';
    if (Code < 0) {
        *p++ = '-';
        p = ChiffresDecimaux(p, uint64_t(-int64_t(Code)));
    } else {
        p = ChiffresDecimaux(p, uint64_t(Code));
    }
    *p++ = '*';
    *p++ = '\r';
    *p++ = '\n';
    L.Avancer(p);
}

void TGenerateurGerber::EcrireSegment(uint8_t Dialecte, TPoint A1, TPoint A2, TTamponGerber& L,
                                      int32_t Code) const
{
    EcrireSelection(Dialecte, Code, L);
    if (A1 == A2) {
        EcrireCoord(A1, "D03*", L);
        return;
    }
    EcrireCoord(A1, "D02*", L);
    EcrireCoord(A2, "D01*", L);
}

void TGenerateurGerber::EcrireSegment(uint8_t Dialecte, const TCustomA1A2& S, TTamponGerber& L,
                                      int32_t Code) const
{
    EcrireSegment(Dialecte, S.A1, S.A2, L, Code);
}

void TGenerateurGerber::EcrireFlash(TPoint P, int32_t Code, TTamponGerber& L) const
{
    EcrireSelection(Format.Dialecte, Code, L);
    EcrireCoord(P, "D03*", L);
}

void TGenerateurGerber::EcrirePastille(const TPastille& P, int32_t Code, TTamponGerber& L) const
{
    EcrireFlash(P.Pos, Code, L);
}

void TGenerateurGerber::EcrirePastillePM(const TPM_Pastille& P, TTamponGerber& L, int32_t Code) const
{
    EcrireFlash(P.Pos, Code, L);
}

void TGenerateurGerber::EcrireTrou(TPoint P, int32_t Code, TTamponGerber& L) const
{
    EcrireSelection(0, Code, L);
    EcrireCoord(P, "D02*", L);
    L.Ligne("D03*");
}

void TGenerateurGerber::EcrireArc(const TArc& A, int32_t Code, TTamponGerber& L) const
{
    constexpr double pas = 0.04363323129985824; // 2.5 degrees
    constexpr double tour = 2 * 3.14159265358979323846;
    const double debut = A.Debut * tour / 360.0;
    double fin = A.Fin * tour / 360.0;
    if (A.Fin == 0) fin = tour;
    if (fin <= debut) fin += tour;
    auto point = [&](double a) {
        return TPoint(platform::Round(std::cos(a) * A.Rayon + A.Pos.X), platform::Round(A.Pos.Y - std::sin(a) * A.Rayon));
    };
    EcrireSelection(0, Code, L);
    double a = debut;
    EcrireCoord(point(a), "D02*", L);
    do {
        a += pas;
        EcrireCoord(point(a), "D01*", L);
    } while (a <= fin);
}

void TGenerateurGerber::EcrireRegion(const TCustomZone& Z, TTamponGerber& L) const
{
    // A region without a vertex is no outline: gerbv refuses an empty G36 block.
    if (Z.Count() == 0) return;
    L.Ligne("G36*");
    const TPoint premier{Z.GetPoint(0)->X, Z.GetPoint(0)->Y};
    EcrireCoord(premier, "D02*", L);
    for (int i = 1; i < Z.Count(); ++i) EcrireCoord({Z.GetPoint(i)->X, Z.GetPoint(i)->Y}, "D01*", L);
    EcrireCoord(premier, "D01*", L);
    L.Ligne("G37*");
}
