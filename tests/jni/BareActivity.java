package org.islandgame;

// A host activity class that exists but offers none of the methods the game calls.
final class BareActivity {
}
