#pragma once
// The band of the play field in which a level's targets stand: four rows from `bottom` up,
// a quarter of the span apart, so `top` itself is never reached. The play scene's grid and
// the targets' own placement share it.
struct RowBand {
    float bottom;
    float top;
    float rowHeight() const { return (top - bottom) / 4; }

    static RowBand forLebel(int level) {
        switch (level) {
            case 1:
            case 4:
            case 5:
                return {350, 650};
            case 2:
                return {350, 550};
            case 3:
                return {330, 500};
            case 6:
                return {330, 650};
            case 7:
            case 8:
            case 9:
                return {360, 650};
            default:
                return {300, 650};
        }
    }
};
