# Deployment settings: where the game's outside services live. Each is a cache variable, so a
# release build sets its own with -D; the defaults point at the project's placeholder host.
set(NEKONIWA_WEB_HOST "https://nekoniwa.example" CACHE STRING
    "Scheme and host of the maker's web pages, without a trailing slash")
set(NEKONIWA_CONTACT_MAIL "hello@nekoniwa.example" CACHE STRING
    "Mail address the maker's contact pages give (assets/house)")
set(NEKONIWA_REVIEW_LINK "https://nekoniwa.example/review" CACHE STRING
    "Address the review buttons open in the system browser")
set(NEKONIWA_CLEAR_BANNER_SLOT "1d10f2c7c94272b190175f94fa6653eeebf42296efc13178bd6ff8af3dfce3eb"
    CACHE STRING "Banner slot id (64 hex digits) of the stage-clear dialogs")
set(NEKONIWA_GAME_BANNER_SLOT "63a85012238416f3b4a374fdaf07f88fb1f7896897dfaf48f45199f2e985f5d4"
    CACHE STRING "Banner slot id (64 hex digits) of the play field")
set(NEKONIWA_VIDEO_ZONE "v4vc" CACHE STRING "Reward-video zone of the reward screen")
set(NEKONIWA_HOST_CLASS "org/nekoniwa/app/AppActivity" CACHE STRING
    "Class path of the host activity whose static methods the game calls")

target_compile_definitions(nekogame PUBLIC
  NEKONIWA_WEB_HOST="${NEKONIWA_WEB_HOST}"
  NEKONIWA_REVIEW_LINK="${NEKONIWA_REVIEW_LINK}"
  NEKONIWA_CLEAR_BANNER_SLOT="${NEKONIWA_CLEAR_BANNER_SLOT}"
  NEKONIWA_GAME_BANNER_SLOT="${NEKONIWA_GAME_BANNER_SLOT}"
  NEKONIWA_VIDEO_ZONE="${NEKONIWA_VIDEO_ZONE}"
  NEKONIWA_HOST_CLASS="${NEKONIWA_HOST_CLASS}")
