#pragma once
// The deployment's outside addresses and ids, set by the build (game/settings.cmake). This is
// the only place the game reads them from.

struct DeploymentSettings {
    // Scheme and host of the maker's pages, without a trailing slash.
    static constexpr const char* kWebHost = NEKONIWA_WEB_HOST;
    // Opened in the system browser by the review buttons.
    static constexpr const char* kReviewLink = NEKONIWA_REVIEW_LINK;
    // Banner under the stage-clear dialogs.
    static constexpr const char* kClearBannerSlot = NEKONIWA_CLEAR_BANNER_SLOT;
    // Banner on the play field.
    static constexpr const char* kGameBannerSlot = NEKONIWA_GAME_BANNER_SLOT;
    static constexpr const char* kVideoZone = NEKONIWA_VIDEO_ZONE;
    // Java class path of the host activity, slash-separated.
    static constexpr const char* kHostClass = NEKONIWA_HOST_CLASS;
};
