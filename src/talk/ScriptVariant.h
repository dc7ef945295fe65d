#pragma once

// Which variant of its script a conversation kind plays at a story progress.
// The content tools read the same table to know which script files must
// exist and when each one is heard.
namespace conversation_script {

inline constexpr int NoVariant = -1;

// The variant kind plays at progress p, or NoVariant for a kind with one script.
constexpr int VariantAt(int kind, int p) {
    switch (kind) {
        case 0:
            if (p <= 0) return 0;
            if (p <= 3) return 3;
            if (p >= 8) return 9;
            return p;  // 4 to 7 each have their own
        case 1: return p <= 3 ? 3 : 4;
        case 2: return p <= 5 ? 5 : 6;
        case 3: return p <= 7 ? 7 : 9;
        case 10:
            if (p <= 0) return 0;
            return p <= 3 ? 3 : 4;
        case 11: return p <= 0 ? 0 : 3;
        case 12:
            if (p <= 0) return 0;
            if (p <= 3) return 3;
            return p <= 8 ? 4 : 9;
        case 13:
            if (p <= 3) return 0;
            if (p <= 5) return 4;
            return p <= 8 ? 6 : 9;
        case 14:
            // Colette has a word of her own for one who has just met the hermit.
            if (p == 4) return 4;
            [[fallthrough]];
        case 15:
            if (p <= 0) return 0;
            if (p <= 4) return 3;
            if (p <= 6) return 5;
            return p <= 8 ? 7 : 9;
        default: return NoVariant;
    }
}

}  // namespace conversation_script
