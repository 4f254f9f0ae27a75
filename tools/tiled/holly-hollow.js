/*
 * Holly Hollow levels in the Tiled map editor.
 *
 * Opens a level file (Data/Levels/NAME.txt) with the map file it names, and
 * saves both back: the map as the tile layer "map" over the game's tile
 * sheet (Data/GFX/tilemap.png, a PNG copy of tilemap.pcx), the blocks and
 * the characters as objects with their settings as properties, and the
 * player's start marked on a locked layer of its own, and the lanterns between
 * the level's sections (CHECKPOINT records) on the layer "checkpoints". The map file is read
 * from and written beside the level file, under the file name the level
 * names (".//Data//Levels//level1map.txt" -> level1map.txt). A level saved
 * under a new name gets a map file of its own, named after it
 * (level3.txt -> level3map.txt), and its map path says so: saving a copy
 * never writes over the map of the level it was copied from.
 *
 * Enable it by copying this file into ~/.config/tiled/extensions/. Check
 * what you save with holly-check: Tiled knows nothing of the game's rules.
 */

var CELL = 32;
var TILE_COUNT = 60;
var START_X = 576; // where the elf starts: its cell is ((x - 16) div 32, y div 32)
var START_Y = 592; // the middle of its cell, as every character placed on a row
var MASK = 0xff00ff;

var MAP_LAYER = "map";
var BLOCK_LAYER = "blocks";
var CHARACTER_LAYER = "characters";
var START_LAYER = "player start";
var CHECKPOINT_LAYER = "checkpoints"; // the lanterns: CHECKPOINT column row
var CHECKPOINT_KEYWORD = "CHECKPOINT";
var MAP_FILE_PROPERTY = "map file";
var LEVEL_FILE_PROPERTY = "level file"; // the name the level was opened under

// Names shown on the block pictures of the sheet (the names are not saved).
var BLOCK_NAMES = {44: "crate", 45: "red gift", 46: "green gift", 47: "ice block"};

function readText(path) {
    var file = new TextFile(path, TextFile.ReadOnly);
    var text = file.readAll();
    file.close();
    return text;
}

function writeText(path, text) {
    var file = new TextFile(path, TextFile.WriteOnly);
    file.write(text);
    file.commit();
}

function folderOf(path) {
    var cut = path.lastIndexOf("/");
    return cut < 0 ? "." : path.substring(0, cut);
}

function nameOf(path) {
    return path.replace(/^.*\//, "");
}

// The tokens of a level file: runs of anything but white space.
function tokensOf(text) {
    return text.split(/[ \t\n\v\f\r]+/).filter(function (token) { return token.length > 0; });
}

// A number as the game reads one: optional sign, then digits; NaN if none.
function numberOf(token) {
    var match = /^[+-]?[0-9]+/.exec(token || "");
    return match ? parseInt(match[0], 10) : NaN;
}

// The tile sheet PNG: Data/GFX/tilemap.png in the level's folder or one of
// the folders above it, as a full path. A .tmx names its tile picture
// relative to its own folder, so a path relative to the folder Tiled was
// started in would be lost in a .tmx saved anywhere else.
function findTileSheet(levelPath) {
    var folder = folderOf(levelPath);
    for (var up = 0; up < 6; up++) {
        var candidate = folder + "/Data/GFX/tilemap.png";
        if (File.exists(candidate)) {
            return FileInfo.canonicalPath(candidate);
        }
        var parent = folderOf(folder);
        if (parent === folder) {
            break;
        }
        folder = parent;
    }
    throw new Error("Cannot find Data/GFX/tilemap.png above " + levelPath);
}

function isMask(pixel) {
    return (pixel & 0xffffff) === MASK;
}

function copyTile(sheet, picture, from, to, masked) {
    var fromX = (from % 10) * CELL, fromY = Math.floor(from / 10) * CELL;
    var toX = (to % 10) * CELL, toY = Math.floor(to / 10) * CELL;
    for (var y = 0; y < CELL; y++) {
        for (var x = 0; x < CELL; x++) {
            var pixel = sheet.pixel(fromX + x, fromY + y);
            if (!masked || !isMask(pixel)) {
                picture.setPixel(toX + x, toY + y, opaque(pixel));
            }
        }
    }
}

function opaque(pixel) {
    return (pixel | 0xff000000) >>> 0;
}

// The sheet with magenta made transparent, as the game draws it. Codes 1
// to 4 are not the sheet's tiles 1 to 4 in the game: 1 to 3 are terrains
// (here the piece of a cell amid its own terrain, tile 4, 8 or 34, on
// snow) and 4 is the tall fir (tiles 9, 19 and 29 stacked, here squeezed
// into its one cell).
function codePicture(sheetPath) {
    var sheet = new Image(sheetPath);
    var picture = new Image(sheet.width, sheet.height, Image.Format_ARGB32);
    for (var y = 0; y < sheet.height; y++) {
        for (var x = 0; x < sheet.width; x++) {
            var pixel = sheet.pixel(x, y);
            picture.setPixel(x, y, isMask(pixel) ? 0 : opaque(pixel));
        }
    }
    var insides = [4, 8, 34];
    for (var code = 1; code <= 3; code++) {
        copyTile(sheet, picture, 0, code, false);
        copyTile(sheet, picture, insides[code - 1], code, true);
    }
    copyTile(sheet, picture, 0, 4, false);
    var fir = [9, 19, 29];
    for (var row = 0; row < CELL; row++) {
        var part = fir[Math.floor(row * 3 / CELL)];
        var partY = Math.floor(part / 10) * CELL + (row * 3) % CELL;
        for (var column = 0; column < CELL; column++) {
            var firPixel = sheet.pixel((part % 10) * CELL + column, partY);
            if (!isMask(firPixel)) {
                picture.setPixel(4 * CELL + column, row, opaque(firPixel));
            }
        }
    }
    return picture;
}

function makeTileset(levelPath) {
    var sheetPath = findTileSheet(levelPath);
    var tileset = new Tileset("Holly Hollow tiles");
    tileset.setTileSize(CELL, CELL);
    tileset.loadFromImage(codePicture(sheetPath), sheetPath);
    return tileset;
}

function fail(levelPath, what) {
    throw new Error(levelPath + ": " + what + " (holly-check tells more)");
}

// The rows of a map file: lines of tile codes separated by spaces.
function readRows(mapPath) {
    var text = readText(mapPath).replace(/\r\n/g, "\n");
    if (text.endsWith("\n")) {
        text = text.substring(0, text.length - 1);
    }
    return text.split("\n").map(function (line) {
        return line.split(" ").filter(function (cell) { return cell.length > 0; })
            .map(function (cell) { return numberOf(cell); });
    });
}

function addMapLayer(map, tileset, rows, levelPath) {
    var layer = new TileLayer(MAP_LAYER);
    layer.width = map.width;
    layer.height = map.height;
    var edit = layer.edit();
    rows.forEach(function (row, y) {
        row.forEach(function (code, x) {
            if (code >= TILE_COUNT || isNaN(code)) {
                fail(levelPath, "map cell " + x + "," + y + " holds a code outside -1 and 0-59");
            }
            if (code >= 0) {
                edit.setTile(x, y, tileset.tile(code));
            }
        });
    });
    edit.apply();
    map.addLayer(layer);
}

function rectangle(name, type, x, y) {
    var object = new MapObject(name);
    object.type = type;
    object.x = x;
    object.y = y;
    object.width = CELL;
    object.height = CELL;
    return object;
}

// A block on its cell, shown with its own tile; a tile index the sheet
// does not hold is kept as a property of a plain rectangle.
function blockObject(tileset, tokens) {
    var column = numberOf(tokens[0]), row = numberOf(tokens[1]), tile = numberOf(tokens[2]);
    var object;
    if (tile >= 0 && tile < TILE_COUNT) {
        object = new MapObject(BLOCK_NAMES[tile] || "block");
        object.type = "block";
        object.tile = tileset.tile(tile);
        object.x = column * CELL;
        object.y = (row + 1) * CELL;  // a tile object stands on its bottom-left corner
        object.width = CELL;
        object.height = CELL;
    } else {
        object = rectangle("block", "block", column * CELL, row * CELL);
        object.setProperty("tile", tile);
    }
    object.setProperty("move delay", numberOf(tokens[3]));
    object.setProperty("slides", tokens[4]);
    return object;
}

// A character on the cell it stands in, its feet in the middle of the cell:
// its column in the level file is that of its frame's right edge, one cell
// to the right; its row is the cell's own.
function characterObject(tokens) {
    var object = rectangle(tokens[0], "character", (numberOf(tokens[1]) - 1) * CELL,
                           numberOf(tokens[2]) * CELL);
    object.setProperty("keyword", tokens[0]);
    object.setProperty("talk", numberOf(tokens[3]));
    object.setProperty("move delay", numberOf(tokens[4]));
    object.setProperty("animation delay", numberOf(tokens[5]));
    object.setProperty("message", tokens[6]);
    return object;
}

function readLevel(levelPath) {
    var tokens = tokensOf(readText(levelPath));
    // Map files are .txt too, but start with a tile code, not a name.
    if (tokens.length === 0 || !isNaN(numberOf(tokens[0]))) {
        throw new Error(levelPath + ": not a level file (a map file? open the level file that"
                        + " names it)");
    }
    var at = 0;
    var take = function (count) {
        if (at + count > tokens.length) {
            fail(levelPath, "the file ends inside a record");
        }
        at += count;
        return tokens.slice(at - count, at);
    };
    var map = new TileMap();
    map.setTileSize(CELL, CELL);
    map.layerDataFormat = TileMap.CSV;
    for (var entry = 1; entry <= 4; entry++) {
        map.setProperty("header " + entry, take(3).join(" "));
    }
    var mapWord = take(1)[0];
    map.setProperty(MAP_FILE_PROPERTY, mapWord);
    map.setProperty(LEVEL_FILE_PROPERTY, nameOf(levelPath));
    var rows = readRows(folderOf(levelPath) + "/" + nameOf(mapWord.replace(/\/\//g, "/")));
    map.setSize(Math.max.apply(null, rows.map(function (row) { return row.length; })), rows.length);

    var tileset = makeTileset(levelPath);
    map.addTileset(tileset);
    addMapLayer(map, tileset, rows, levelPath);

    var blocks = new ObjectGroup(BLOCK_LAYER);
    var blockCount = numberOf(take(1)[0]);
    for (var b = 0; b < blockCount; b++) {
        blocks.addObject(blockObject(tileset, take(5)));
    }
    map.addLayer(blocks);

    var characters = new ObjectGroup(CHARACTER_LAYER);
    var characterCount = numberOf(take(1)[0]);
    for (var c = 0; c < characterCount; c++) {
        characters.addObject(characterObject(take(7)));
    }
    map.addLayer(characters);

    // The lanterns after the characters; a level without them has none.
    var lanterns = new ObjectGroup(CHECKPOINT_LAYER);
    while (at < tokens.length && tokens[at] === CHECKPOINT_KEYWORD) {
        var lantern = take(3);
        lanterns.addObject(rectangle("lantern", "checkpoint", numberOf(lantern[1]) * CELL,
                                     numberOf(lantern[2]) * CELL));
    }
    map.addLayer(lanterns);

    var start = new ObjectGroup(START_LAYER);
    start.addObject(rectangle("player start", "start", Math.floor((START_X - 16) / CELL) * CELL,
                              Math.floor(START_Y / CELL) * CELL));
    start.locked = true;
    map.addLayer(start);
    return map;
}

function layerNamed(map, name) {
    for (var i = 0; i < map.layerCount; i++) {
        if (map.layerAt(i).name === name) {
            return map.layerAt(i);
        }
    }
    throw new Error("The map has no layer named \"" + name + "\"");
}

function cellOf(value) {
    return Math.round(value / CELL);
}

function property(object, name) {
    var value = object.property(name);
    if (value === undefined) {
        throw new Error("Object \"" + object.name + "\" (" + object.id + ") has no property \""
                        + name + "\"");
    }
    return String(value);
}

function blockLine(object) {
    var tile = object.tile ? object.tile.id : property(object, "tile");
    var row = object.tile ? cellOf(object.y) - 1 : cellOf(object.y);
    return [cellOf(object.x), row, tile, property(object, "move delay"),
            property(object, "slides")].join(" ");
}

function characterLine(object) {
    return [property(object, "keyword"), cellOf(object.x) + 1, cellOf(object.y),
            property(object, "talk"), property(object, "move delay"),
            property(object, "animation delay"), property(object, "message")].join(" ");
}

function mapText(map) {
    var layer = layerNamed(map, MAP_LAYER);
    var text = "";
    for (var y = 0; y < layer.height; y++) {
        var cells = [];
        for (var x = 0; x < layer.width; x++) {
            var tile = layer.tileAt(x, y);
            cells.push(tile ? tile.id : -1);
        }
        text += cells.join(" ") + "\n";
    }
    return text;
}

// The map path of a level saved as levelName: the same folder as the map
// path it had, the file named after the level (level3.txt -> level3map.txt).
function ownMapWord(mapWord, levelName) {
    var folder = mapWord.substring(0, mapWord.lastIndexOf("/") + 1);
    return folder + levelName.replace(/\.txt$/, "") + "map.txt";
}

// The map path to save: the level's own when it is saved under the name it
// was opened with, otherwise one named after the new name.
function mapWordToSave(map, levelPath) {
    var mapWord = String(map.property(MAP_FILE_PROPERTY));
    var savedAs = nameOf(levelPath);
    return map.property(LEVEL_FILE_PROPERTY) === savedAs ? mapWord : ownMapWord(mapWord, savedAs);
}

function writeLevel(map, levelPath) {
    var lines = [];
    for (var entry = 1; entry <= 4; entry++) {
        lines.push(String(map.property("header " + entry)));
    }
    var mapWord = mapWordToSave(map, levelPath);
    lines.push(mapWord);
    var blocks = layerNamed(map, BLOCK_LAYER).objects;
    lines.push(String(blocks.length));
    blocks.forEach(function (object) { lines.push(blockLine(object)); });
    var characters = layerNamed(map, CHARACTER_LAYER).objects;
    lines.push(String(characters.length));
    characters.forEach(function (object) { lines.push(characterLine(object)); });
    for (var i = 0; i < map.layerCount; i++) {
        if (map.layerAt(i).name === CHECKPOINT_LAYER) {
            map.layerAt(i).objects.forEach(function (object) {
                lines.push([CHECKPOINT_KEYWORD, cellOf(object.x), cellOf(object.y)].join(" "));
            });
        }
    }
    writeText(folderOf(levelPath) + "/" + nameOf(mapWord.replace(/\/\//g, "/")), mapText(map));
    writeText(levelPath, lines.join("\n") + "\n");
    return undefined;
}

tiled.registerMapFormat("holly", {
    name: "Holly Hollow level",
    extension: "txt",
    read: readLevel,
    write: writeLevel,
});
