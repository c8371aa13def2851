#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gpu.h"

namespace kiv {

/// Where two pictures may differ, worked out from the draw lists that made them.
///
/// A pixel's colour follows from what touched it, in order: the quads that cover it and the clears of depth and stencil
/// that reach it. Everything of one list that the other holds unchanged, and in the same order, leaves its pixels as
/// they were; the rest, whether added, removed, moved, recoloured, retextured or reordered, marks its bounds. Bounds
/// are then joined into a few rectangles, or into the whole window when they would cover most of it.
struct Damage {
    /// In whole pixels from the lower left corner; empty if the pictures are alike.
    std::vector<Rect> areas;
    bool whole = false;

    static Damage all() { return {.whole = true}; }
    bool empty() const { return !whole && areas.empty(); }
    /// Both.
    void add(const Damage& other);
};

/// The areas joined two by two, the pair whose union adds the fewest pixels first, while that adds fewer than
/// `areaCost`: what one area more costs, counted as pixels.
std::vector<Rect> joinedWhileCheaper(std::vector<Rect> areas, float areaCost);

/// Something of a list that leaves pixels behind: a quad, or a clear of the depth or the stencil within a scissor.
struct Mark {
    /// The same for two marks that leave the same pixels.
    std::uint64_t key;
    Rect bounds;
    /// What the quad alone decides, whatever lies under it, where nothing after it reads a stencil written before.
    Rect cover;
    /// The cover is a face's: its run of faces decides those pixels, whatever was drawn before the run began, but a
    /// face of the same run may lie in front of it.
    bool byFace = false;
    /// The clear of the depth that begins a run of faces.
    bool beginsFaces = false;
};

/// A list's marks in the order it draws them, which is what finding the damage reads of it: worked out once for a
/// list, they serve when it is compared with the next.
struct Marks {
    Size pixels;
    std::vector<Mark> marks;
};
Marks marksOf(const DrawList& list);

/// Past `mostShare` of the window, all of it.
Damage damageBetween(const Marks& before, const Marks& after, float mostShare = 0.5f);
Damage damageBetween(const DrawList& before, const DrawList& after, float mostShare = 0.5f);

/// Gives the quads of `fresh` that changed less than the window can show since `drawn` was drawn the corners and
/// colours they were drawn with, so that they leave no damage and the picture stays the one drawn. Such a quad moved
/// by less than a pixel at every corner, or, for a soft picture, by less than changes any pixel under it by a level;
/// and its colour by at most a level in each channel. Comparing against what was drawn, not the frame before, lets a
/// slow drift add up until it shows. The faces of a model are kept or taken afresh all together, so that no seam
/// opens between faces that moved and faces kept.
void settle(const DrawList& drawn, DrawList& fresh);

/// Whether a batch after `before` begins a run of faces, which begins on a clear depth, or begins writing the stencil,
/// which clears it first: each such clear leaves a mark of its own before the batch's quads.
bool startsDepth(const BatchState& state, const BatchState& before);
bool startsStencil(const BatchState& state, const BatchState& before);

/// For each place in the list's batches, and its end, whether the first batch from there on that tests the stencil
/// finds one written before that place.
std::vector<bool> stencilLeftFromBefore(const DrawList& list);

/// The whole pixels that the quad alone decides if it is opaque and upright, or nothing.
Rect opaqueCover(const Vertex* quad, const BatchState& state, Size pixels);

/// The whole pixels that lie wholly within an opaque face, which its run of faces alone decides, or nothing.
Rect faceCover(const Vertex* quad, const BatchState& state, Size pixels);

/// The whole pixels that the list's quad of that place alone decides, whatever lies under it: those of an opaque
/// upright quad, or where the picture of a blended one is opaque.
Rect coverOf(const DrawList& list, std::size_t quad, const BatchState& state);

/// Whether `inner` lies wholly within `outer`.
bool holds(Rect outer, Rect inner);

/// The pixels that the quad of four vertices may touch, within the batch's scissor.
Rect boundsOf(const Vertex* quad, const BatchState& state, Size pixels);

}  // namespace kiv
