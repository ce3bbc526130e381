package tour.chapters;

import java.util.List;

/**
 * Pets are raised on the pet screen, opened from home: one is levelled with fruit by a tap and by a hold; one is
 * refused its evolution at six stars, and one of seven evolves after a refusal of the server and then gets a star for
 * a pet of its new kind; fragments are too few and then enough for a pet; the handbook opens over the screen, and the
 * back button leads home.
 */
public final class PetsChapter extends Playing {
    private static final String PANEL = "tour.find('PetInfo'):panelFramework()";
    private static final String TABS = "PetInfo/Widget_DiBan/";
    private static final String PET_COLUMN = "PetInfo/Widget_JingLingLieBiao/";
    private static final String CHIP_COLUMN = "PetInfo/Widget_JingLingLieBiao_HeCheng/";
    private static final String LIST = "ListView_JingLingLieBiao";
    private static final String LEVEL_UP = "PetInfo/sprite_levelUp/";
    private static final String STAR_UP = "PetInfo/JingLing_JinJie/";
    private static final String EVOLUTION = "PetInfo/JingLing_JinHua/";
    private static final String COMPOSE = "PetInfo/JingLing_HeCheng/";
    /** The popup of a star-up, and the script panel of an evolved or composed pet; a tap anywhere closes either. */
    private static final String STARRED = "JingLing_HuoDeZhengTiJingLing";
    private static final String RESULT = "gui.ui.choujiang.getCompletePet";
    private static final String PICKER = "gui.ui.share.SelectPet";
    private static final String HANDBOOK = "gui.ui.handbook.Handbook";

    /** The fruit of three hundred points, in the second slot. The bag holds twenty, which a tap and a hold spend. */
    private static final String FRUIT = "301002";
    private static final String FRUIT_SLOT = LEVEL_UP + "Button_SuoXuWuPin_1";

    @Override
    protected List<Runnable> launches() {
        return List.of(() -> {
            openFromHome();
            levelUp();
            evolve();
            starUp();
            compose();
            openTheHandbookAndLeave();
        });
    }

    private void openFromHome() {
        startAsAdvanced();
        jump(501);
        waitFor("PetInfo");
        waitForListOf(PET_COLUMN, "#" + BAG + ":sortedPetList()");
        expectLua(PANEL + ":currentPet():id() == 'p1'");
        snapshot("opened");
    }

    private void levelUp() {
        tap(TABS + "Button_ShengJi");
        seconds(0.5);
        snapshot("level-up");
        String level = BAG + ":getPetById('p1'):level()";
        int levelBefore = (int) number(level);
        int fruitBefore = fruitCount();

        tap(FRUIT_SLOT);
        waitForRequest("pet/addexpbytool");
        seconds(1);
        expectEqual("the fruit after a tap", fruitCount(), fruitBefore - 1);

        // The press spends one fruit at once; from a second on, every quarter spends a few more, and the release
        // asks for all of those. This hold spends the last one, so that the fruit's tile wears its mask.
        hold(FRUIT_SLOT, 3.6);
        waitForRequest("pet/addexpbytool");
        waitForRequest("pet/addexpbytool");
        seconds(1);
        List<String> sent = server().requests("pet/addexpbytool");
        expectEqual("the level-up requests", sent.size(), 3);
        int held = fruitBefore - 2 - fruitCount();
        expect("the hold to spend fruit", held > 0);
        for (int request = 0; request < 2; ++request) {
            expect("one fruit in request " + request, sent.get(request).contains("\tnumber=1"));
        }
        expect("the hold's total in the release", sent.get(2).contains("\tnumber=" + held));
        expect("each request to be for the fruit", sent.stream().allMatch(line -> line.contains("\tid=" + FRUIT)));
        expectEqual("the fruit that the server keeps", serverCount(FRUIT), fruitCount());
        expect("the pet to level", number(level) > levelBefore);
        expectEqual("the fruit left", fruitCount(), 0);
        snapshot("levelled");
    }

    /** The snail of six stars may not evolve yet; the acorn of seven becomes the moth, its second branch. */
    private void evolve() {
        tap(TABS + "Button_JinHua");
        seconds(0.5);
        tapPet("p8");
        seconds(0.5);
        tap(EVOLUTION + "Button_JinHua");
        waitForToast("7星精靈才可進化");
        snapshot("six-stars");
        expect("no evolution to be asked for", server().requests("pet/evolution").isEmpty());

        tapPet("p7");
        seconds(0.5);
        tap(EVOLUTION + "Button_JinHuaXuanZhe_1");
        seconds(0.5);
        snapshot("branches");
        // A refusal leaves the screen as it was, and open to the next try.
        server().refuseNext("pet/evolution", 7, "進化之門暫時關閉");
        tap(EVOLUTION + "Button_JinHua");
        waitForToast("進化之門暫時關閉");
        expectLua(BAG + ":getPetById('p7'):raceId() == '1003'");
        tap(EVOLUTION + "Button_JinHua");
        waitForRequest("pet/evolution");
        waitForRequest("pet/evolution");
        List<String> sent = server().requests("pet/evolution");
        expect("the second branch", sent.size() == 2 && sent.stream().allMatch(line -> line.contains("\tnid=1005")));
        waitFor(RESULT);
        snapshot("evolved");
        tap(RESULT);
        waitForGone(RESULT);
        expectLua(BAG + ":getPetById('p7'):raceId() == '1005'");
    }

    /**
     * The moth that the acorn has become gets its first star, which costs another moth and star stones. The other moth
     * has two stars, more than the step asks for, so the player is asked whether to spend it.
     */
    private void starUp() {
        tapPet("p7");
        tap(TABS + "Button_JinJie");
        seconds(0.5);
        // The slot after the gold and the star stones holds the tile of the pet to be spent.
        String chosen = "tour.find('" + STAR_UP + "Panel_SuoXuWuPin_2/#1'):pet():id()";
        expectEqual("the pet chosen by default", lua(chosen), "p9");
        snapshot("star-up");

        tap(STAR_UP + "Panel_SuoXuWuPin_2");
        waitFor(PICKER);
        seconds(0.5);
        snapshot("picker");
        tap(PICKER + "/Pet_p9");
        waitForGone(PICKER);
        expectEqual("the picked pet", lua(chosen), "p9");

        expect("the tile of the pet to be spent", hasTile("p9"));
        tap(STAR_UP + "Button_JinJie");
        waitFor("=材料精靈的星級高于升星要求，確認消耗嗎？");
        seconds(0.5);
        snapshot("asked");
        expect("no star-up before the answer", server().requests("pet/advance").isEmpty());
        tap("Button_QueDing");
        waitForRequest("pet/advance");
        String sent = server().requests("pet/advance").get(0);
        expect("the picked pet to be spent", sent.contains("\tselectedId=p9") && sent.contains("\tpid=p7"));
        waitFor(STARRED);
        seconds(1.5);
        snapshot("starred");
        tap(STARRED);
        waitForGone(STARRED);

        expectLua(BAG + ":getPetById('p7'):stair() == 1");
        expectLua(BAG + ":getPetById('p9') == nil");
        expect("the spent pet's tile to be gone", !hasTile("p9"));
        expectEqual("the star stones that the server keeps", serverCount("302002"), 28);
    }

    /** Thirty fragments of the owl are too few; fifty of the lantern make one. */
    private void compose() {
        tap(TABS + "Button_HeCheng");
        waitForListOf(CHIP_COLUMN, "#" + ITEMS + ":getSortedPetChipList()");
        int lanterns = (int) number("#" + BAG + ":getPetsByRaceId('1002')");

        tapChip("101010");
        tap(COMPOSE + "Button_HeCheng");
        waitForToast("碎片不足，無法合成");
        snapshot("too-few");
        expect("no compose to be asked for", server().requests("pet/merge").isEmpty());

        tapChip("101002");
        snapshot("enough");
        tap(COMPOSE + "Button_HeCheng");
        waitForRequest("pet/merge");
        expect("the lantern's fragments", server().requests("pet/merge").get(0).contains("\tid=101002"));
        waitFor(RESULT);
        snapshot("composed");
        tap(RESULT);
        waitForGone(RESULT);
        seconds(2.5);
        expectEqual("the lanterns", (int) number("#" + BAG + ":getPetsByRaceId('1002')"), lanterns + 1);
        expectEqual("the fragments that the server keeps", serverCount("101002"), 0);
        snapshot("fragments-left");
    }

    private void openTheHandbookAndLeave() {
        tap(CHIP_COLUMN + "Button_TuJian");
        waitForRequest("atlas/all");
        waitFor(HANDBOOK);
        waitForGone("LoadingView");
        expect("the pet screen to step aside", !isShown("PetInfo"));
        snapshot("handbook");

        tap(HANDBOOK + "/Button_Close");
        waitFor("PetInfo");
        tap(TABS + "Button_FanHui");
        waitForGone("PetInfo");
        waitForHome();
        snapshot("home");
    }

    /** Whether the pet list has a tile of that pet, shown or scrolled away. */
    private boolean hasTile(String id) {
        return holds("""
                (function()
                    for _, item in ipairs(tour.find('%s'):items()) do
                        if item:getChildByName('%s') then return true end
                    end
                end)()""".formatted(PET_COLUMN + LIST, id));
    }

    private void waitForListOf(String column, String count) {
        String shown = "tour.find('" + column + LIST + "'):itemCount()";
        waitUntil("the list to be full", () -> number(shown) == number(count));
        seconds(0.5);
    }

    private void tapPet(String id) {
        bringIntoView(PET_COLUMN + LIST, id);
        tap(PET_COLUMN + LIST + "/" + id);
        seconds(0.5);
        expectLua(PANEL + ":currentPet():id() == '" + id + "'");
    }

    /**
     * Drags the list until the tile stands inside its window, as a finger would: the list shows a few tiles at a time.
     * The drags are short, so that the list does not fly past the tile.
     */
    private void bringIntoView(String list, String tile) {
        final float longestDrag = 60;
        for (int drag = 0; drag < 40 && !isInside(list, tile); ++drag) {
            float[] window = spanOf(list);
            float[] item = spanOf(list + "/" + tile);
            float right = ((window[0] + window[1]) - (item[0] + item[1])) / 2 * device().width();
            drag(list, Math.max(-longestDrag, Math.min(longestDrag, right)), 0);
            seconds(0.5);
        }
        expect(tile + " to be inside the window of its list", isInside(list, tile));
    }

    private boolean isInside(String list, String tile) {
        float[] window = spanOf(list);
        float[] item = spanOf(list + "/" + tile);
        return item[0] >= window[0] && item[1] <= window[1];
    }

    /** Where the node begins and ends across the screen, as shares of its width. */
    private float[] spanOf(String node) {
        waitFor(node);
        String[] span = lua("""
                (function()
                    local node = tour.find([==[%s]==])
                    local size = node:getContentSize()
                    local width = tv.Stage:getInstance():visibleSize().width
                    local left, right = node:toWorld({x = 0, y = 0}), node:toWorld({x = size.width, y = 0})
                    return left.x / width .. " " .. right.x / width
                end)()""".formatted(node)).split(" ");
        return new float[] {Float.parseFloat(span[0]), Float.parseFloat(span[1])};
    }

    /** The fragments' tiles are in the order of the sorted fragments. */
    private void tapChip(String id) {
        int place = (int) number("""
                (function()
                    for index, chip in ipairs(%s:getSortedPetChipList()) do
                        if chip:itemId() == '%s' then return index end
                    end
                end)()""".formatted(ITEMS, id));
        tap(CHIP_COLUMN + LIST + "/#" + place);
        seconds(0.5);
        expectLua(PANEL + ":currentChip():itemId() == '" + id + "'");
    }

    private int fruitCount() {
        return (int) number(ITEMS + ":getItemCount('" + FRUIT + "')");
    }

    /** What the server keeps of an item, 0 when none. */
    private int serverCount(String item) {
        String kept = server().read(ADVANCED, "item." + item);
        return kept.equals("null") ? 0 : Integer.parseInt(kept.trim());
    }
}
