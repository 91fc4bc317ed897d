#pragma once

// The water a keeper makes or changes: the hardness, side ions and dissolved solids of a
// remineraliser, the grams that reach a wanted hardness, what a dose adds to GH and KH, and the
// cautions the compounds carry. Typed results only; the window words them.
//
// Hardness by its German degree: 1 dGH is 10 mg/L of CaO (0.1783 mmol/L of Ca or Mg: 7.147 mg/L
// Ca, 4.334 mg/L Mg); 1 dKH is 0.3566 mmol/L of bicarbonate (21.76 mg/L HCO3), carbonate
// counting twice; either degree is 17.85 ppm as CaCO3. These follow from the atomic weights.

#include "core/compound.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The ions the water figures are made of.
enum class WaterIon { Ca, Mg, Na, K, SO4, Cl };
inline constexpr std::size_t WaterIonCount = 6;
// Something for each ion, indexed by the ion.
template <typename T> struct PerIon {
    std::array<T, WaterIonCount> values{};
    T &operator[](WaterIon ion) { return values[std::size_t(ion)]; }
    const T &operator[](WaterIon ion) const { return values[std::size_t(ion)]; }
};
using IonFigures = PerIon<long double>;
// What else a remineraliser adds beside its calcium and magnesium.
inline constexpr std::array<WaterIon, 4> SideIons{WaterIon::Na, WaterIon::K, WaterIon::SO4,
                                                  WaterIon::Cl};

// What one gram of a compound, as weighed, brings to water.
struct WaterCompound {
    IonFigures mgPerGram{};                // mg of each ion per gram
    long double alkalinityMmolPerGram = 0; // meq of carbonate hardness: bicarbonate 1, carbonate 2
    long double carbonateMgPerGram = 0;    // mg of the carbonate and bicarbonate ions
    long double otherIonsMgPerGram = 0;    // any other ion (NO3, PO4...): dissolved solids only
    // The most that dissolves in a litre where a remineraliser can reach it (gypsum); 0 for none.
    long double dissolvesGramsPerLitre = 0;
    bool slowToDissolve = false; // gypsum: stir it in and wait
    bool needsCO2 = false;       // calcium and magnesium carbonate dissolve only with CO2
    bool raisesPH = false;       // a carbonate of potassium or sodium
};

// A compound of the planner as water figures, from its composition (the formula reader's, so
// the atomic weights have one table). A formula gives every ion; a named compound the ions its
// rows state, with no KH. What dissolves is the compound's solubility, or the built-in
// compound's where the table's figure is 0 (a whole number cannot say gypsum's 0.2 g/100 ml);
// none for a carbonate that needs CO2, which is cautioned apart.
WaterCompound WaterCompoundOf(const Compound &compound);

// GH and KH in degrees and in ppm as CaCO3.
struct Hardness {
    long double gh = 0;    // dGH
    long double kh = 0;    // dKH
    long double ghPpm = 0; // ppm as CaCO3
    long double khPpm = 0; // ppm as CaCO3
};

// mg/L of each ion in one dGH, and ppm as CaCO3 in one degree (GH or KH).
long double CalciumPerDegree();   // 7.147
long double MagnesiumPerDegree(); // 4.334
long double PpmCaCO3PerDegree();  // 17.85
// meq/L of bicarbonate in one dKH (0.3566).
long double AlkalinityPerDegree();

// The hardness of water holding these: Ca and Mg in mg/L, carbonate hardness in meq/L.
Hardness HardnessOf(long double caMgL, long double mgMgL, long double alkalinityMeqL);
// What a dose of one compound adds to GH and KH in `litres` of water (0 for litres <= 0): what
// the recipes and the schedule add to the tank's hardness with each dose.
Hardness HardnessAdded(const WaterCompound &compound, long double grams, long double litres);
Hardness HardnessAdded(const Compound &compound, long double grams, long double litres);

// What a keeper is told about a compound of the mix.
enum class WaterCautionKind {
    SlowToDissolve,   // gypsum: dissolves slowly, about 2 g a litre at most
    BeyondSolubility, // more grams per litre than dissolve
    NeedsCO2,         // calcium carbonate: dissolves only with CO2 in the water
    AddsSodium,       // sodium with the KH (baking soda: 8.2 mg/L per dKH)
    RaisesPH,         // potassium carbonate: raises the pH
};
struct WaterCaution {
    WaterCautionKind kind = WaterCautionKind::SlowToDissolve;
    std::size_t compound = 0;           // index in the mix
    long double gramsPerLitre = 0;      // SlowToDissolve, BeyondSolubility: as mixed
    long double limitGramsPerLitre = 0; // SlowToDissolve, BeyondSolubility: what dissolves
    long double sodiumPerDKH = 0;       // AddsSodium: mg/L Na with each dKH of this compound
    long double sodiumMgL = 0;          // AddsSodium: mg/L Na this compound adds
};

// The water a remineraliser makes.
struct MixedWater {
    IonFigures mgL{};               // each ion, mg/L
    long double alkalinityMeqL = 0; // carbonate hardness, meq/L
    Hardness hardness;
    // Ca to Mg, as keepers quote it (by mass, "3:1") and by moles; none without magnesium.
    std::optional<long double> caMgMassRatio;
    std::optional<long double> caMgMolarRatio;
    long double carbonateMgL = 0; // the carbonate and bicarbonate ions as weighed, mg/L
    // Dissolved solids, mg/L: the sum of the ions, crystal water not counted. The first leaves
    // carbonate and bicarbonate out, as published remineraliser figures do (they count KH
    // apart); the second holds them, as weighed.
    long double dissolvedSolids = 0;
    long double dissolvedSolidsWithCarbonate = 0;
    std::vector<WaterCaution> cautions; // by compound, in the order of WaterCautionKind
};

// `grams[i]` of `compounds[i]` in `litres` of water (compounds with 0 grams add nothing and
// carry no caution). Litres <= 0 give empty water.
MixedWater MixWater(std::span<const WaterCompound> compounds, std::span<const long double> grams,
                    long double litres);

// A figure judged against a method's range for it.
struct IonRange {
    long double low = 0;
    long double high = 0;
    bool operator==(const IonRange &) const = default;
};
enum class IonBand { NoRange, Below, Within, Above };
IonBand JudgeIon(long double mgL, const std::optional<IonRange> &range);
using IonRanges = PerIon<std::optional<IonRange>>;
PerIon<IonBand> JudgeIons(const MixedWater &water, const IonRanges &ranges);

// What the keeper wants the water to hold; a target left out is not aimed at.
struct HardnessTarget {
    std::optional<long double> caMgL;
    std::optional<long double> mgMgL;
    std::optional<long double> khDegrees;
};
// GH split into calcium and magnesium by a Ca:Mg mass ratio (3 for "3:1").
HardnessTarget TargetFromGH(long double ghDegrees, long double caPerMgByMass,
                            std::optional<long double> khDegrees);

enum class WaterTarget { Ca, Mg, KH };
inline constexpr std::size_t WaterTargetCount = 3;

// A compound at hand, its grams fixed when locked.
struct CompoundAtHand {
    WaterCompound compound;
    std::optional<long double> lockedGrams;
};

enum class WaterTargetStatus {
    NotAsked,
    Met,        // reached
    Missed,     // the compounds at hand come as near as they can
    NoCompound, // no compound at hand carries it (KH wanted, no carbonate)
};
struct WaterTargetOutcome {
    WaterTargetStatus status = WaterTargetStatus::NotAsked;
    long double wanted = 0;  // mg/L (Ca, Mg) or dKH
    long double reached = 0; // same unit
    long double miss = 0;    // reached - wanted
    // NoCompound: the known compounds that carry it, best first (those adding to no other
    // target asked for, then the least sodium and chloride with it, then the known list's order).
    std::vector<std::size_t> wouldReach;
};

struct RemineraliserPlan {
    std::vector<long double> grams; // per compound at hand; a locked one's as locked
    std::array<WaterTargetOutcome, WaterTargetCount> targets;
    MixedWater water; // what the grams make
};

// The grams of the compounds at hand that come nearest the target in `litres` (misses weighed in
// degrees, so a mg/L of magnesium counts more than one of calcium), never negative; a locked
// compound keeps its grams and the others make up the rest. Of the answers that come equally
// near (within 0.005 degrees, which also counts a target as met), the one with the fewest
// compounds, then the least sodium and chloride. `known` is the planner's list of compounds, for
// naming one that reaches a target nothing at hand carries.
RemineraliserPlan SolveRemineraliser(const HardnessTarget &target,
                                     std::span<const CompoundAtHand> atHand, long double litres,
                                     std::span<const WaterCompound> known);
