#pragma once
// The block commands of a document window (FenetreBloc.h) done by the shared
// block tools (OutilsBloc.h). Only the window's block file includes this,
// where the block type is complete, and instantiates the commands there.
#include "editing/FenetreBloc.h"
#include "editing/OutilsBloc.h"

template <class W, class B>
B& TCommandesBloc<W, B>::BlockDuMode(int mode)
{
    return TOutilsBloc<W, B>::BlockDuMode(mode);
}

template <class W, class B>
void TCommandesBloc<W, B>::FinCopierBlock(B& b)
{
    TOutilsBloc<W, B>::FinCopierBlock(Fenetre(), b);
}

template <class W, class B>
void TCommandesBloc<W, B>::FinDeplacerBlock(B& b)
{
    TOutilsBloc<W, B>::FinDeplacerBlock(Fenetre(), b);
}

template <class W, class B>
void TCommandesBloc<W, B>::MenuCopierBlock()
{
    TOutilsBloc<W, B>::MenuCopierBlock(Fenetre());
}

template <class W, class B>
void TCommandesBloc<W, B>::MenuCouperBlock()
{
    TOutilsBloc<W, B>::MenuCouperBlock(Fenetre());
}

template <class W, class B>
void TCommandesBloc<W, B>::MenuCollerBlock()
{
    TOutilsBloc<W, B>::MenuCollerBlock(Fenetre());
}

template <class W, class B>
void TCommandesBloc<W, B>::DefinirOutilsBloc()
{
    TOutilsBloc<W, B>::Definir(Fenetre());
}

template <class W, class B>
void TCommandesBloc<W, B>::LacherBlocks()
{
    TOutilsBloc<W, B>::LacherBlocks(Fenetre());
}
