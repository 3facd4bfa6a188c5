// The Java methods that the client calls, by class, name and signature. Whatever answers them, a Java layer or the
// desktop, must agree with this list.
#pragma once

#include <string_view>

#include "engine/platform/JavaBridge.h"

// JNI looks classes up by names written with slashes. The three purchase methods below share this
// class.
inline constexpr std::string_view GP_IAB_JavaClassName = "org/PayPlugin/GooglePlayIABPlugin";

namespace java {

using engine::JavaMethod;

inline constexpr std::string_view kActivity = "org/vantax/cpp/AppActivity";
inline constexpr std::string_view kImageCrop = "org/vantax/cpp/ImageCrop";
inline constexpr std::string_view kEngineHelper = "org/vantax/lib/EngineHelper";

// The signature is JNI's form: argument types in parentheses, then the result, here a Java string.
// JNI finds a method by name and signature together, so both must match the Java side exactly.
inline constexpr JavaMethod kGetUdid{kActivity, "getUDID", "()Ljava/lang/String;"};
inline constexpr JavaMethod kGetDeviceName{kActivity, "getDeviceName", "()Ljava/lang/String;"};
inline constexpr JavaMethod kGetBatteryInfo{kActivity, "getBatteryInfo", "()I"};
// Five strings, an int (I), a string and a boolean (Z), in the field order of
// `buySmsRequireInfo_t`. A change here also needs one in the argument list of `paySMSV2`.
inline constexpr JavaMethod kPayBySms{kActivity, "onSMSV2Pay",
                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                      "Ljava/lang/String;ILjava/lang/String;Z)V"};
// All seven arguments are strings, so the signature cannot reveal two that are swapped;
// `payByCashcard` sets their order.
inline constexpr JavaMethod kPayByCashcard{kActivity, "onPayByCashcard",
                                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                           "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr JavaMethod kHideNavigationBar{kActivity, "hideNavigationBar", "()V"};
inline constexpr JavaMethod kRemoveLaunchImage{kActivity, "removeLaunchImage", "()V"};
/// Gives the activity, on which `kUpdateVersion` is called.
inline constexpr JavaMethod kGetActivity{kActivity, "cppCall_logsth", "()Ljava/lang/Object;"};
// Called on the object that `kGetActivity` gives, not as a static method.
inline constexpr JavaMethod kUpdateVersion{kActivity, "updateversion", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kExitGame{kActivity, "ExitGame", "()V"};
inline constexpr JavaMethod kResetKeyStatus{kActivity, "ResetKeyStatus", "()V"};
// Gives an int, not a boolean; the Android implementation answers 0 when the method is missing.
inline constexpr JavaMethod kIsAppAvailable{kActivity, "IsApplicationAvilible", "(Ljava/lang/String;)I"};
inline constexpr JavaMethod kLaunchAppUrl{kActivity, "LaunchAppURL", "(Ljava/lang/String;)V"};

inline constexpr JavaMethod kOpenCamera{kImageCrop, "openCamera", "()V"};
inline constexpr JavaMethod kOpenPhoto{kImageCrop, "openPhoto", "()V"};

// The one string carries all the product ids, with a space after each.
inline constexpr JavaMethod kReqItemInfo{GP_IAB_JavaClassName, "ReqItemInfo", "(Ljava/lang/String;)V"};
// Product id first, then payload; the desktop's handler reads them by these positions.
inline constexpr JavaMethod kPayStart{GP_IAB_JavaClassName, "PayStart", "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr JavaMethod kPayEnd{GP_IAB_JavaClassName, "PayEnd", "(Ljava/lang/String;)V"};

inline constexpr JavaMethod kGetCountryCode{kEngineHelper, "getCountryCode", "()Ljava/lang/String;"};
inline constexpr JavaMethod kGetCurrentLanguage{kEngineHelper, "getCurrentLanguage", "()Ljava/lang/String;"};

}  // namespace java
