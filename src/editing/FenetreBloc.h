#pragma once
// The block commands of a footprint or symbol document window, under the
// names the editors give them: the window W derives from TCommandesBloc<W, B>
// (B its block type) and the shared block tools (OutilsBloc.h) do the work.
// The definitions live in FenetreBlocOutils.h; the window's block file
// instantiates them once (template class TCommandesBloc<TChild, TBlock>;), so
// that this header needs neither the block nor the tools.
template <class W, class B>
class TCommandesBloc {
public:
    // The working block (the block tools' modes) or the clipboard block.
    static B& BlockDuMode(int mode);
    void FinCopierBlock(B& b);
    void FinDeplacerBlock(B& b);
    void MenuCopierBlock();
    void MenuCouperBlock();
    void MenuCollerBlock();

protected:
    TCommandesBloc() = default;
    ~TCommandesBloc() = default;
    void DefinirOutilsBloc();
    // The window closes: the blocks forget its document's objects.
    void LacherBlocks();

private:
    W& Fenetre() { return static_cast<W&>(*this); }
};
