#pragma once

#include <jni.h>

// Every native method of the Java map: cn.orvelle.app.UIFragment, MapViewNormal and MapViewFlying. Declared once,
// so that the definitions and the code that calls them straight (tests without a virtual machine) cannot disagree.

extern "C" {

// The map's fragment
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeInitMap(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeScanTip(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeScanTipWithParams(JNIEnv*, jobject, jdouble, jdouble);
JNIEXPORT jboolean Java_cn_orvelle_app_UIFragment_nativeCheckTravelCost(JNIEnv*, jobject, jint);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeToBrowse(JNIEnv*, jobject, jdouble, jdouble, jint);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeUpdateLocalCity(JNIEnv*, jobject, jstring, jstring, jstring,
                                                                    jboolean, jboolean, jboolean);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeUpdateLocalCityLocation(JNIEnv*, jobject, jdouble, jdouble);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeUpdateBrowseCity(JNIEnv*, jobject, jstring, jstring, jstring,
                                                                     jboolean, jboolean);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeUpdateBrowseCityLocation(JNIEnv*, jobject, jdouble, jdouble);
JNIEXPORT jobject Java_cn_orvelle_app_UIFragment_nativeGetLocalPosition(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeSetAirport(JNIEnv*, jobject, jobject);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeSetLocalCityPosition(JNIEnv*, jobject, jobject);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeSetMarkerAroundInfo(JNIEnv*, jobject, jdoubleArray, jstring,
                                                                        jstring);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeSetMissionQiPao(JNIEnv*, jobject, jobject);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_onMarkClick(JNIEnv*, jobject, jint);
JNIEXPORT jint Java_cn_orvelle_app_UIFragment_nativeGetTransferCost(JNIEnv*, jobject, jobject, jobject);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeReloadMapData(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeShowUserInfo(JNIEnv*, jobject, jstring);
JNIEXPORT void Java_cn_orvelle_app_UIFragment_nativeShowDaoguan(JNIEnv*, jobject, jstring);

// The normal panel
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_saoMiao(JNIEnv*, jobject);
JNIEXPORT jdoubleArray Java_cn_orvelle_app_MapViewNormal_getPOITime(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetPhysicalPosition(JNIEnv*, jobject, jdouble, jdouble);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetVirtualPosition(JNIEnv*, jobject, jdouble, jdouble);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetScreenVisible(JNIEnv*, jobject, jdouble, jdouble, jdouble,
                                                                        jdouble);
JNIEXPORT jboolean Java_cn_orvelle_app_MapViewNormal_nativeCheckUserLevel(JNIEnv*, jobject, jstring);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetUserLevel(JNIEnv*, jobject, jstring);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetLevel(JNIEnv*, jobject);
JNIEXPORT jdouble Java_cn_orvelle_app_MapViewNormal_nativeGetNestTime(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetNestsSize(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetWorkNum(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetEnergy(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyMax(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCDLeft(JNIEnv*, jobject, jint);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeSetEnergyCount(JNIEnv*, jobject, jint);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCD(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetEnergyCDMax(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeBuyEnergy(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetGold(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetDiamond(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetPower(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetPowerMax(JNIEnv*, jobject);
JNIEXPORT jboolean Java_cn_orvelle_app_MapViewNormal_nativeIsMarketVisible(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetMarketTime(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewNormal_nativeGetFavoriteSize(JNIEnv*, jobject);
JNIEXPORT jboolean Java_cn_orvelle_app_MapViewNormal_nativeIsFullFavorite(JNIEnv*, jobject);
JNIEXPORT jboolean Java_cn_orvelle_app_MapViewNormal_nativeIsCollectedSamePlace(JNIEnv*, jobject, jdouble, jdouble);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeUploadFavorite(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeCancelBrowse(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeHideTavin(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeClearUsers(JNIEnv*, jobject);
JNIEXPORT jstring Java_cn_orvelle_app_MapViewNormal_nativeGetCheckPOIString(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowUsers(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowWork(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowNest(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativePlane(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowMarket(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowMission(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowNearByUser(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowScanTip(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowBoss(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowNewMarket(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewNormal_nativeShowCollectPanel(JNIEnv*, jobject, jdouble, jdouble, jstring);

// The travel panel
JNIEXPORT jint Java_cn_orvelle_app_MapViewFlying_nativeGetTicketNum(JNIEnv*, jobject);
JNIEXPORT jboolean Java_cn_orvelle_app_MapViewFlying_nativeCheckBuyTimeCost(JNIEnv*, jobject);
JNIEXPORT jlong Java_cn_orvelle_app_MapViewFlying_nativeGetVirtualTimeLeft(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewFlying_nativeGetBrowseTime(JNIEnv*, jobject);
JNIEXPORT void Java_cn_orvelle_app_MapViewFlying_nativeSetVirtualTime(JNIEnv*, jobject, jint);
JNIEXPORT void Java_cn_orvelle_app_MapViewFlying_nativeBuyTime(JNIEnv*, jobject, jobject, jint);
JNIEXPORT jstring Java_cn_orvelle_app_MapViewFlying_nativeGetCostString(JNIEnv*, jobject);
JNIEXPORT jint Java_cn_orvelle_app_MapViewFlying_nativeGetAddTimeCost(JNIEnv*, jobject);

}  // extern "C"
