# What is fixed when the app is built. Override one with -DQUILLMOOR_<NAME>=<value>; the code reads them from
# base/BuildSettings.h.
function(quillmoor_setting name value description)
    set(QUILLMOOR_${name} "${value}" CACHE STRING "${description}")
endfunction()

quillmoor_setting(PACKAGE_NAME "com.example.quillmoor" "The app's package identifier")
quillmoor_setting(VERSION_CODE 42 "The app's version code")

quillmoor_setting(CIPHER_PASSWORD "Quillmor" "Eight ASCII letters that encipher the levels")
quillmoor_setting(CIPHER_SWAP "0, -2" "The two exchanged bytes of a cipher text; negative ones count from the end")

quillmoor_setting(CONTENT_SERVER "" "Address of the content server, or empty for none")
quillmoor_setting(STORE_ADDRESS "https://store.example.com" "Address of the app store")
quillmoor_setting(SUPPORT_MAIL "support@example.com" "Where support mail goes")
quillmoor_setting(PRIVACY_ADDRESS "https://example.com/privacy" "Address of the privacy policy")

quillmoor_setting(ATTRIBUTION_APP_TOKEN "q4m8x2v6k1zt" "The attribution service's app token")
quillmoor_setting(MILESTONE_TOKENS "m7qz2w;p9rc3v;t4nh8k;d8lf4s;w2jd6x;c3kv7n;h5gy1b"
                  "Event tokens of the seven level milestones, lowest first")

quillmoor_setting(MAKER_DOMAIN "example.com" "The maker's domain, handed to the advert SDK")
quillmoor_setting(AD_TEST_DEVICES
                  "8A2B4C6D0E1F3A5B7C9D2E4F6A8B0C1D;F1E2D3C4B5A69788796A5B4C3D2E1F00;0c7a1e52-93d8-4b61-8f2a-6e4d09c3b175;a3b8e9d0-5c21-4f76-9e0b-7d2c14a8f693"
                  "Devices that get test adverts")
quillmoor_setting(AD_MEDIATION_BANNER "a9e3c07d51f2b6e4" "Mediation unit of the banner")
quillmoor_setting(AD_MEDIATION_INTERSTITIAL "e6b2f15d70c3e9a8" "Mediation unit of the interstitial")
quillmoor_setting(AD_MEDIATION_REWARDED "7f1d2e5c08b4a6d3" "Mediation unit of the rewarded video")
quillmoor_setting(AD_PUBLISHER_PREFIX "example-pub-" "What the advert network's unit ids begin with")
quillmoor_setting(AD_NETWORK_BANNER_HIGH "1357924680135792/2468013579" "Network unit of the banner, higher bid")
quillmoor_setting(AD_NETWORK_BANNER_LOW "1357924680135792/3141592653" "Network unit of the banner, lower bid")
quillmoor_setting(AD_NETWORK_REWARDED "1357924680135792/2718281828" "Network unit of the rewarded video")
quillmoor_setting(AD_NETWORK_APP_OPEN "1357924680135792/1618033988" "Network unit of the app-open advert")

configure_file(src/base/BuildSettings.h.in generated/base/BuildSettings.h @ONLY ESCAPE_QUOTES)
