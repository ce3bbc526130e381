package tour.chapters;

import java.util.List;

/** The tiles of pets, items, skills and equipment, a pet's animation, and the dialogs behind the tiles. */
public final class TilesChapter extends Playing {
    @Override
    protected List<Runnable> launches() {
        return List.of(this::lookAtTiles);
    }

    private void lookAtTiles() {
        startAsAdvanced();
        run("tour.scene():addChild(qm.LuaManager:getInstance():loadNodeFromFile('gui.ui.sample.Tiles'))");
        snapshot("all");
        seconds(0.65);
        snapshot("resting");

        tap("Tile_3_1");
        expectLua("tour.find('Label_Arguments'):text():find('^1001001, .*威力%d+%.%d%[c:9# %(威力') ~= nil");
        snapshot("skill");
    }
}
