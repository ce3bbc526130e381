package tour.chapters;

import java.util.List;

/**
 * The world map's road: from home onto the map, a scan, a wild pet fought with a lineup and caught, and back on the
 * map; then a trip and its cancelling, a trade at the market, a mission and a favourite place.
 */
public final class MapChapter extends Playing {
    private static final String GOLD = "qm.UserManager:getInstance():user():getReputation(3)";

    @Override
    protected List<Runnable> launches() {
        return List.of(() -> {
            enterTheMap();
            scan();
            huntAndComeBack();
            catchThePet();
            travelAndComeBack();
            tradeAtTheMarket();
            takeAndHandInMissions();
            keepAFavourite();
        });
    }

    private void enterTheMap() {
        startAsAdvanced();
        jump(101);
        waitForCall("enterMap(0)");
        expect("home to be gone", !isShown("Home"));
        waitForRequest("scan/all");
        waitForCall("setPetPOI(");
        expect("the first marker to be the pet 501", firstCall("setPetPOI(").endsWith(", 501)"));
        waitForCall("setIsGetResponse(true)");
        snapshot("entered");
    }

    private void scan() {
        onUiThread(() -> map().press("scan"));
        // The rare pet of the first scan is still there.
        onUiThread(() -> map().press("yes"));
        waitForRequest("scan/event");
        String sent = server().requests("scan/event").get(0);
        expect("the scan to carry its enciphered parameters", sent.contains("sparam="));
        waitForCall("setIsGetResponse(true)");
        // The server found the places around the point that the enciphered parameters name.
        long pushed = lines().stream().filter(line -> line.contains("setPetPOI(") && line.endsWith(", 501)")).count();
        expectEqual("the pushes of the pet 501", pushed, 2L);
        snapshot("scanned");
    }

    /** The hunt's panel steps in front of the map, and closing it gives the map back. */
    private void huntAndComeBack() {
        onUiThread(() -> map().press("hunt"));
        // The panel's run and the panel itself each step in front.
        waitForCall("exitMapForMark()");
        waitForCall("exitMapForMark()");
        waitForGone("LoadingView");
        seconds(0.5);
        tap("gui.ui.lbs.hunt.HuntPanel/Button_Close");
        waitForCall("enterMap(1)");
        expect("the map to be in front", !map().scene().isCovered());
    }

    /** A click on the marker: the map steps aside for the game's view, which opens the place's panel. */
    private void tapMarker(int index) {
        onUiThread(() -> map().tapMarker(index));
        waitForCall("exitMapForMark()");
    }

    /** The index of the first marker that the call placed, such as "setMarketPOI(". */
    private int markerOf(String call) {
        String line = firstCall(call);
        expect("a marker placed by " + call, !line.isEmpty());
        return Integer.parseInt(line.substring(line.lastIndexOf(", ") + 2, line.lastIndexOf(')')));
    }

    private void catchThePet() {
        int caughtBefore = (int) number("#" + BAG + ":getPetsByRaceId('1009')");
        tapMarker(501);
        waitFor("LBSPet");
        seconds(0.5);
        expectText("LBSPet/Label_Place", "蘆葦濕地");
        snapshot("pet");

        tap("LBSPet/Button_Fight");
        waitForGone("LBSPet");
        waitFor("ListView_JingLingLieBiao");
        seconds(1);
        snapshot("lineup");
        tap("Button_TiaoZhan");
        seconds(0.5);
        if (isShown("Button_QueDing")) tap("Button_QueDing");
        waitFor("FightScene");
        seconds(1.5);
        snapshot("battle");
        tap("Button_Speed");
        tap("Button_Auto");
        waitUntil("the win panel", 600, () -> isShown("Win"));
        waitForRequest("scan/grab");
        snapshot("caught");
        expectEqual("the caught pets in the bag",
                (int) number("#" + BAG + ":getPetsByRaceId('1009')"), caughtBefore + 1);

        tap("Button_Leave");
        waitForGone("FightScene");
        waitForCall("removePOI(501)");
        waitForCall("enterMap(1)");
        snapshot("back-on-the-map");
    }

    /** A long press somewhere near, a trip there, and the stay given up. */
    private void travelAndComeBack() {
        double before = number(GOLD);
        onUiThread(() -> map().longPress(25.037, 121.569));
        waitForRequest("scan/poiinfo");
        waitForCall("setAroundInfo(");
        onUiThread(() -> map().press("travel"));
        onUiThread(() -> map().press("yes"));
        waitForRequest("scan/travel");
        waitForCall("gotoVirtualPosition(25.037, 121.569)");
        expectLua("qm.MapManager:getInstance():isVirtual()");
        expect("the trip to be paid", number(GOLD) < before);
        snapshot("travelled");

        onUiThread(() -> map().press("cancel"));
        waitForRequest("scan/travelcancel");
        waitForCall("gotoPhysicalPosition(");
        expectLua("not qm.MapManager:getInstance():isVirtual()");
    }

    private void tradeAtTheMarket() {
        tapMarker(markerOf("setMarketPOI("));
        waitFor("LBSMarket");
        seconds(0.5);
        tap("LBSMarket/Button_Renew");
        waitForRequest("scan/setmarket");
        waitFor("LBSMarket/Goods_1");
        seconds(0.5);
        double before = number(GOLD);
        tap("LBSMarket/Goods_1/Button_Buy");
        expect("a lot to be bought", number(GOLD) < before);
        expect("the lot to be held", textOf("LBSMarket/Goods_1/Label_Held").startsWith("持有 10"));
        snapshot("market");
        tap("LBSMarket/Button_Close");
        waitForGone("LBSMarket");
        waitForCall("enterMap(1)");
    }

    private void takeAndHandInMissions() {
        tapMarker(markerOf("setMissionPOI(\"任务\""));
        waitFor("MissionDialog");
        seconds(0.5);
        snapshot("mission");
        tap("MissionDialog/Button_Accept");
        waitForRequest("task/accept");
        waitForCall("showMissionTip(0, \"夜市尋味\"");
        waitForCall("enterMap(1)");

        tapMarker(markerOf("setMissionPOI(\"任务目标\""));
        waitFor("DeliverMissionFinish");
        seconds(0.5);
        snapshot("delivery");
        tap("DeliverMissionFinish/Button_Deliver");
        waitForRequest("task/deliver");
        waitForCall("enterMap(1)");
        waitForCall("showMissionTip(1, \"碼頭送信\"");
        // The mission's own toast comes a second later; it is left to pass.
        waitForToast("碼頭送信(1/1)");
        seconds(2.5);
    }

    private void keepAFavourite() {
        onUiThread(() -> map().press("favourite"));
        waitFor("Favorite_Save");
        seconds(0.5);
        tap("Favorite_Save/Button_Tag_4");
        seconds(0.5);
        snapshot("favourite");
        tap("Favorite_Save/Button_Save");
        waitForRequest("favorite/add");
        waitForToast("收藏成功");
        waitForGone("Favorite_Save");
        expectLua("qm.MapManager:getInstance():favoritePlaces():size() == 2");
        waitForCall("enterMap(1)");
        waitForCall("asyncUploadFavorite(");
        // The host uploads the map's snapshot of the place and the library records where it went.
        waitForRequest("favorite/icon");
        waitForLua("qm.MapManager:getInstance():favoritePlaces():at(1):snapshot():find('/files/uploads/favorite%-')");
        snapshot("kept");
    }

    private String firstCall(String call) {
        return lines().stream().filter(line -> line.contains(call)).findFirst().orElse("");
    }
}
