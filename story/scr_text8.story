3501 Marisa: emot 44
  Like corpuscles. It's really very well thought out.

# The boat ride, in the dark.

3502 Rex:
  It's a narrow sort of swan. Is that your foot?

3503 Marisa:
  Yes. Keep to your half, and I'll keep to mine.

3504 Rex: emot 42
  I can't see a thing. Where are we now?

3505 Marisa:
  A vein, I should think. Hush, there may be a talk.

3506:
  ...

3507:
  ...

3508:
  ...

3509 Rex:
  Should a vein smell of roses?

3510 Marisa: emot 41
  It's to cover the damp. Now, any moment we shall pass
  through a valve and come out in the right atrium, and
  there will be a labeled diagram.

3511 Rex:
  I'm looking forward to it.

3512:
  ...

3513:
  ...

3514:
  ...

3515 Rex: emot 61
  Marisa, there's a baby up there with a bow and arrow.

3516 Marisa: emot 42
  ...

3517 Marisa:
  It may represent infection.

3518 Rex:
  It's holding a sign. 'Join hands, sweethearts.'

3519 Marisa: emot 45
  Oh, no.

3520 Rex:
  And here come the violins.

3521 Marisa: emot 58
  It's Vehicle Loading. I have gone and done it again.
  Excuse me! Stop the swan!

3522 Rex: emot 59
  I can't, it's tipping! I think it's built to- Oof.

3523 Marisa: emot 59
  What was that flash? Rex, you're on my half.

3524 Marisa: emot 33
  I didn't know. I want that understood. I would never in
  my life have planned this.

3525 Rex: italic, emot 41
  I can feel her blushing from here, like a stove.

3526 Marisa: emot 49
  ...

3527 Rex:
  I know you wouldn't. It's only four minutes.

3528 Marisa:
  Six. Please go back to your own side.

3529 Marisa: emot 60
  You needn't put up with it just because it's me.

3530 Rex: italic, emot 42
  She says go. But she has hold of my sleeve, in the same
  place as under the table.

# Rex stays and plays along.

3532 Rex: emot 47, emot2 65
  I'd better stay. The baby's armed. Give me your hand.

3533 Marisa: emot 42, emot2 65
  Very well. Since it's a posted instruction. Your pulse
  is ninety-six, by the way. So it has turned out to be
  about the circulation after all.

3534 Rex:
  What's yours?

3535 Marisa: emot 50
  I keep losing count. Look at the nice doves.

# Rex moves.

3536 Rex: emot 47
  Of course. There, I'm right up against the wing. You
  could get a dictionary between us.

3537 Marisa: emot 49
  Thank you. That is exactly what I asked for.

# Outside the ride. Mars and Ruby have seen the photograph.

3538 Rex: italic
  Daylight. And at least nobody we know saw that.

3539 Mars:
  Good afternoon, sweethearts.

3540 Rex: italic, emot 57
  Of course.

3541 Ruby:
  They put your picture up. From when the swan tips.

3542 Mars: emot 53
  Over the gate, six feet high. You look like two people
  being rescued from a flood.

3543 Mars:
  I've bought the mug.

3544 Ruby: italic, emot 40
  She's gone rose madder, right out to the edges. I never
  knew a person could. I wish I had my paints.

3545 Rex: emot 46
  We thought that it would be educational.

3546 Mars:
  And was it?

3547 Marisa: emot 33
  One, the name is misleading. Two, the boat is
  defective. Three, we are only cousins on paper, so
  there would be nothing wrong with it even if I had
  done it on purpose!

3548 Ruby: emot 61
  ...

3549 Marisa: emot 59
  ...

3550 Mars: emot 38
  Nobody asked about three, dear.

3551 Rex: emot 58
  What nice gloves, Mars! Let's all talk about those.

3552 Mars:
  Gray suede. I feel the cold now, isn't it thrilling?

3553 Rex: emot 54
  Sora's asking after that splinter. May I see?

3554 Mars: emot 44
  And undo six buttons? I'm cured, Your Highness. I sleep
  like a baby. He's even stopped counting.

3555 Ruby: emot 42
  You did stand at the cake stall a long time, though.

3556 Mars: emot 56
  What cake stall?

3557 Ruby: emot 45
  You didn't buy any. You asked the man what it was like.

3558 Mars: emot 46
  ...What a tease you're getting to be. Carousel!

3559 Ruby:
  I don't know how to tease... Mars, wait for me...

3560 Rex: emot 27
  He's gone again. And I never saw that hand.

3561 Marisa: emot 42
  His right hand never moved. Who has stopped counting?

3562 Rex: emot 41
  Somebody in a dream of his. I suppose it's a good sign,
  isn't it, if he's stopped?

3563 Marisa: emot 54
  In hide-and-seek, it means that he's coming.

3564 Marisa: emot 47
  Sorry. We'll corner Mars on Monday, with a buttonhook.

3565 Rex:
  Monday, then. We still have twelve rides to go.

# Late afternoon. One ride is left.

3566 Rex:
  That makes thirteen. And you've had us banned for life
  from the bumper cars.

3567 Marisa: emot 30
  That child knew the risks. It's only the coaster now.

3568 Rex: emot 41
  It goes out over the sea. We could just go home.

3569 Marisa: emot 45
  No! Not yet. I don't want it to be over yet.

3570 Rex:
  Then we'll go twice. You may scream, if you like.

3571 Marisa: emot 47
  I've allowed for it. Rex, it has been a very good day.

# The gate of the Residence. The item on the back of the schedule.

3572 Rex:
  Home, with ten minutes to spare. Aren't you coming in?

3573 Rex:
  Oh. You've turned the schedule over.

3574 Marisa: emot 54
  That night, at supper, my Scan came on. It never had
  before. I saw three men in the hall, right through the
  door, a whole minute before they came in.

3575 Rex: emot 59
  You started to say something. I remember.

3576 Marisa: emot 49
  Your father was telling a story, and I didn't like to
  interrupt him. So I said, 'Never mind.'

3577 Rex: italic, emot 60
  A minute. We could all have got out by the kitchen. And
  she's had that to herself for three years.

3578 Marisa:
  There. You may say anything you like. I have been
  through all the possibilities, and I am prepared.

3579 Rex: emot 26
  You were fourteen.

3580 Marisa: emot 33
  I could talk at fourteen! I only had to be rude!

3581 Rex:
  You didn't know what you'd seen. A man brought a gun to
  supper, Marisa. He did it. You were passing the peas.

3582 Rex: emot 60
  Is that what the lists are for? All this time?

3583 Marisa: emot 60
  At first. I owed you two people. Then I found that I
  was happy, looking after you, and that seemed worse.

3584 Rex: emot 47
  You don't owe me anybody. You never did. You can tear
  up the list tonight, and I'll still be all right.

3585 Marisa:
  Then there's no reason for me to be here, is there? I
  can't tell if you like me or you're only used to me.

3586 Rex: emot 61
  Marisa, how can you-

3587 Marisa: emot 26
  Don't be kind. I want it accurate. If that night had
  never happened, and nobody had put us together...

3588 Marisa: emot 60
  Would you still have picked me?

3589 Rex: italic, emot 60
  If it had never happened. Mother and Father alive, and
  some girl I'd met twice. She'll know if I guess.

# Rex cannot answer.

3591 Rex: emot 49
  I can't answer that. I'm sorry.

3592 Marisa: emot 41
  It's a yes or no question. I went through a whole pad of
  drafts, to make it easy for you.

3593 Rex: emot 60
  I know. I'm trying. But I take that night away, and
  there's Mother pouring the tea, and Father gets to the
  end of the pigeon story, and I can't stop looking at
  them. I can't see who else is there.

3594 Marisa: emot 60
  I'm on your left. I have the peas.

3595 Rex: emot 45
  But it's some other boy you're next to. He has parents. I
  don't know him well enough to speak for him.

3596 Marisa: emot 33
  You could estimate. I wouldn't hold you to it. I would
  accept a 'probably.'

3597 Rex:
  You asked me to be accurate.

3598 Marisa: emot 49
  Yes. I did ask for that.

3599 Rex: emot 33
  It doesn't mean no! I couldn't manage a day without you.
  I wouldn't know where my socks were, or what time it was,
  or when to come in out of the rain.

3600 Marisa: emot 54
  No, you couldn't. I have seen to that. It was the other
  thing that I was asking.

3601 Rex: emot 41
  I've said it badly. Please, can't we go in and sit down,
  and let me try again?

3602 Marisa: emot 47
  There's no need. It was a badly set question, and I
  withdraw it. Thank you for a very pleasant day, cousin. I
  particularly enjoyed the teacups.

3603 Marisa:
  Your supper is on the second shelf, under a plate. It is
  meant to be cold, so don't do anything to it.

3604 Rex: italic, emot 45
  'Cousin.' And this time she isn't even angry.

3605 Marisa: emot 55
  Was there anything further?

3606 Rex:
  ...

3607 Marisa:
  Then do go in. It's four minutes to eight.

3608 Rex: emot 41
  Aren't you coming?

3609 Marisa:
  ...

3610 Marisa: emot 47
  In a moment. The latch on this gate has been wanting
  attention for some time.

3611 Rex:
  I'll leave the hall light on.

3612 Marisa:
  That's thoughtful. Good night.

3613 Rex: emot 49
  Good night, Marisa.

# Marisa holds on until he is indoors.

3614 Marisa: emot 54
  That's the steps. That's the door. That's the light...

3615 Marisa: italic, emot 60, emot2 64
  There. He can't hear me now.

3616 Marisa:
  It was an honest answer. I'd have known if he had lied. I
  should have been so angry, if he had lied.

3617 Marisa: italic, emot 49
  I wish he had lied.

3618 Marisa:
  One, nothing has changed. Two, I have lost nothing that I
  had this morning. Three. Three...

3619 Marisa: italic
  He forgave me. I told him the worst thing there is, and
  he forgave me in three words, and I could have stopped
  there and gone in to supper. But I'd had such a nice day
  that I thought I might have both.

3620 Marisa: italic, emot 27
  I bought a ribbon. I was an hour choosing it.

3621 Marisa: emot 28, emot2 -1
  You stupid, greedy, STUPID girl!

3622 Marisa:
  ...

# She has struck the gatepost.

3623 Marisa:
  Ow. I shall just sit down here for a moment.

3624 Marisa:
  That gatepost is granite. I knew that it was granite.
  It's in the guidebook.

3625 Marisa:
  I shall say that I caught my hand in the latch. He'll
  believe me. He'll be so nice about it, and he'll put the
  bandage on all wrong, and I shall have to sit there.

3626 Marisa:
  I've dropped my list. I don't need it. Twenty, Rex is all
  right. He has even left the light on. Check.

3627 Marisa:
  Twenty-one... No. There isn't room on the page.

3628:
  She came in as the bell was striking, with her hand in
  her pocket, and told me about the latch. I had been
  standing behind the door, and I had heard what it really
  was. I put the bandage on all wrong.

3629:
  On Sunday my schedule was by my plate as usual. By Monday
  I was Rex again, and we worked side by side as well as
  ever. Neither of us spoke of it. She had gone back to the
  old ribbon, and I could tell.

3630:
  Tuesday November 26, 2013

# Rex says yes, and shows his work.

3631 Rex: emot 55
  Yes.

3632 Marisa: emot 33
  That was too quick. You can't possibly know. You are
  being nice, and I said not to. Show your work.

3633 Rex: emot 54
  The second time we met was at my aunt's wedding. You were
  behind a pillar with a pencil, correcting the program.
  You told me that my name was the only thing in it that
  they had spelled right.

3634 Marisa:
  It has three letters. What does that prove?

3635 Rex: emot 47
  I thought about it all year. Did you never wonder why you
  were asked to stay, that week? Mother said that I could
  invite anybody in the kingdom.

3636 Marisa: emot 59
  That was you? I was told that I had been sent for because
  I looked pale.

3637 Marisa: italic, emot 61
  The invitation had a little table drawn in the corner.
  With a tail. Oh, it was one of his horses.

3638 Rex: emot 60
  I never told you, because if I hadn't asked, you'd have
  been safe at home that night. I thought you might not
  forgive me. So now we've each had one.

3639 Marisa: emot 41
  But that's absurd. You were fourteen.

3640 Rex: emot 47
  It's a good argument, isn't it? So I don't have to
  imagine anything. I had the whole kingdom to pick from,
  before any of it happened, and I picked you.

3641 Marisa: emot 43, emot2 64
  ...

3642 Rex: emot 61
  Oh, no. Was there a mistake in the working?

3643 Rex:
  I have a handkerchief. You put it there.

3644 Marisa: italic
  Before. Before the table, and the lists. Before I was any
  use to him at all.

3645 Marisa: italic, emot 48
  I had a card for no, and a card for perhaps, and two for
  if he changed the subject. It never crossed my mind to
  make one for this.

3646 Rex:
  Marisa? You haven't numbered anything for some time.

3647 Marisa: emot 50
  The invitation is in my desk at Highmere, so I shall be
  checking it. But the method is sound, and I can't find a
  mistake. You may have full marks.

3648 Rex: emot 50
  I've never had those from you before.

3649 Rex:
  What happens now? Is there any more on the back?

3650 Marisa: emot 44, emot2 -1
  No. I should like to keep it just as it is for a while,
  and not discuss it. Go and put the kettle on.

3651 Rex:
  Don't be long. It's four minutes to eight.

3652 Marisa: emot 48
  ...

3653 Marisa: emot 50
  Twenty, Rex is all right. Twenty-one... Check.

3654:
  We did not discuss it. We went on working side by side,
  and she was as strict as ever about my shoes. But on
  Sunday I heard her humming over the accounts.

3655:
  On Monday I came across her nightly list, drying on the
  radiator. She had pasted a strip of paper to the bottom,
  just deep enough for one more line.

3656:
  Tuesday November 26, 2013

# A dream. The crystal has come home with a chip missing.

3657 Rex:
  Hello? Did you get the sheep?

3658 Amy:
  We got it. It came down on the cookhouse, and everybody
  has had cold porridge since.

3659 Allen: emot 31
  You split it like a nut, Rex! I've told the whole army,
  and they've asked me to stop!

3660 Rex:
  It was everybody, really. I only made it cold.

3661 Lloyd:
  It was well done, and I do not say so often. Now look at
  this, and tell me what is wrong with it.

3662 Rex: emot 56
  Is that the crystal? It's smaller than I expected.
  There's the crack, and... oh. It's missing a corner.

3663 Lloyd: emot 32
  A chip as long as a thorn. I have had forty pikemen
  sieving a marsh for a week. I said every grain, boy, and
  I was not being poetical.

3664 Rex:
  I'm very sorry. But it's such a small piece. Couldn't
  Allen manage with the rest?

3665 Amy: emot 27
  Tell him, you two. He's earned it.

3666 Rex:
  Tell me what? Allen?

3667 Allen: emot 41
  ...

3668 Lloyd:
  ...

3669 Lloyd: emot 55
  I did not like to raise your hopes while the thing was
  inside a ram. It took a crystal to open the tear. This is
  the last one left in the world, and I have worked the
  figures nine times. It could shut it.

3670 Rex: emot 59
  Shut it? For good? There are people in my class who have
  never been out after supper. Karen could plant her
  street. Autumn could go to BED.

3671 Allen: emot 37
  For good! Not a whisker left! You could take down all
  those shutters and make sleds of them!

3672 Lloyd: emot 26
  On two conditions. It must be whole, and it must be lit.
  It wants a fire inside it, a great one, that will burn
  for three hundred years and never nod.

3673 Amy:
  We haven't found the fire. But there's no use even
  looking while the thing leaks.

3674 Allen:
  It's a bucket with a hole, and the water's a candle.

3675 Rex: emot 42
  I very nearly followed that. So you need the chip.

3676 Amy: emot 56
  And it didn't come with the beast, so it wasn't in the
  beast. Who was nearest when it cracked?

3677 Lloyd:
  Did anyone pick something up? Was anyone cut?

3678 Rex: emot 49
  ...

3679 Amy:
  You've thought of somebody.

3680 Rex: emot 41
  I have a friend who has been too hot all his life. For
  the last week he hasn't been. He goes about feeling the
  cold, and telling everybody how nice it is. That's all I
  know. I haven't seen anything.

3681 Amy: emot 45
  Oh, Rex. Have you looked?

3682 Rex:
  He wears gloves.

3683 Lloyd: emot 33
  Then have them off him! Am I to leave a whole city in the
  dark for one boy's comfort?

3684 Rex: emot 27
  You didn't weigh the city, sir, when it was Wren.

3685 Allen: emot 59
  Oof. Right under the breastplate.

3686 Rex: emot 45
  I beg your pardon. That was a horrible thing to say.

3687 Lloyd: emot 49
  It was just. Ask him in your own way, then. But we wore
  our crystals on chains, outside our shirts, and we had
  our reasons. It is no medicine.

3688 Rex: emot 26
  I'll ask him today. I will.

3689 Allen: emot 47
  Creep up on it, lad. Start with the weather.

3690 Rex:
  Yes. I'm good at the weather.

# After math. Mars has lost two hours.

3691 Tara:
  ...and that's the bell, so x gets away again. Shoo.
  Quietly past Mars, please. He's had his head down since nine.

3692:
  ...

3693 Rex: emot 44
  It's turned colder, hasn't it, Mars?

3694 Rex:
  Real glove weather. We missed you yesterday.

3695 Mars:
  ...

3696 Autumn: emot 42
  Hey. Peacock. You're being talked at.

3697 Mars:
  ...

3698 Autumn:
  Mars.

3699 Mars: emot 61
  Oh! Where's everyone going? She's only just counted us.

3700 Autumn: emot 27
  That was two hours ago. Been holding your head like it's
  going to roll off. Does it hurt?

3701 Mars: emot 46
  Certainly not. It's merely a little crowded. It's like
  hearing furniture moved about upstairs, in a room that
  one had always thought was empty.

3702 Rex: emot 42
  That's a headache. Can't you say your word?

3703 Mars: emot 42
  I've said it six times. It's the oddest thing. It keeps
  being handed back.

3704 Autumn:
  Infirmary. Walk or get carried.

3705 Rex:
  I'd walk. I hear she drops people.

3706 Mars: emot 49
  Only in sleet. Softly with the door, please.

# The infirmary. Mend does no good, and Rex asks his question.

3707 Sora:
  Sit. Eyes shut. I've never lost a headache yet.

3708 Marisa: emot 54
  And while you have him still, we might look at that hand.
  I have brought a buttonhook.

3709 Mars: emot 26
  The gloves stay on, dear. And no Scans, until I say so. I
  should like your word on that.

3710 Sora: emot 42, snd_heal
  Mend. ...That's strange. It went in, and I'm tired, so it
  has mended something. But you haven't had any. It's as if
  somebody else drank it.

3711 Rex: emot 41
  Mars, the crystal got home with a chip missing. Lloyd
  thinks that if it were whole, he could shut the tear. You
  didn't happen to see where it went?

3712 Mars: emot 54
  Into the lake, I should think. How very sad. My splinter
  was off the boathouse, if that's what you're creeping up
  on. Are you calling me a thief, Rex?

3713 Rex: emot 49
  No. No, of course not. I only thought that you might have
  noticed something, being so near. I expect it was the
  lake. It's a very deep lake.

3714 Marisa:
  (Rex, was that the whole question?)

3715 Mars: emot 52
  There, I'm better already. It must have been all the
  attention. What do I owe you, Sora?

3716:
  Friday December 6, 2013

# The town center. Mars snaps.

3717 Marisa:
  Two Tangles behind the tram stop. Mars, take the left.

3718 Mars: emot 28
  Mars, take the left! Mars, hold the fire off! And he goes
  and does it, and who do you think GETS it? You never even
  say thank you to the right person!

3719 Rex: emot 59
  Get back from the rails! He's melted both of them. He's
  melted the tram stop.

3720 Mars: emot 56
  Why has everyone stopped? I'm so sorry, Marisa, I was
  miles away. Which did you say was mine?

3721 Marisa: emot 45
  The left. You have... seen to it, thank you.

3722 Autumn: emot 26
  Surge isn't for eleven days. He's never gone off this
  early. So much for lopsided.

# Home. The cousins decide to wait.

3723 Marisa:
  That fire was violet, Rex, from his hand right out to the
  tram stop. Sear is supposed to be orange.

3724 Rex:
  I saw.

3725 Marisa: emot 26
  I have been over that boathouse with a lens, Rex. It's
  brick. There is nothing on it to get a splinter from. We
  both know what is under that glove, and we have both
  known since the infirmary.

3726 Rex: emot 60
  And if I make him show me, I'll have to make him give it
  back. He thinks that he's cured. He has bought a winter
  coat, Marisa. He's never needed one.

3727 Marisa: emot 41
  He might still tell us himself. He promised, in the
  Glasshouse, that the moment he had anything to hide we
  should hear of it. I have it in the minutes.

3728 Rex: emot 41
  Lloyd hasn't found his fire yet, so the chip is no use to
  him this week. Let Mars have one more seventeenth, and
  we'll ask for it straight afterward.

3729 Marisa: emot 49
  I ought to tell you that that's a bad plan. But I helped
  him to choose the coat.

3730 Rex:
  Then we'll just keep still, and watch him.

3731:
  So we watched. He forgot the words of songs. He called
  the Principal a name, and sent flowers, and then asked
  who the flowers were for. Each day I thought that it was
  not quite bad enough yet.

3732:
  Saturday December 14, 2013

# The school garden. Mars goes home early.

3733 Marisa:
  That's four hundred and eighty-eight. One Gulper to go.

3734 Mars: emot 41
  I wonder if I might be excused. I seem to have come out
  without my sword.

3735 Autumn: emot 45
  It's in your hand.

3736 Mars: emot 46
  So it is. How clever of it. I think I'll go home all the
  same, while I know where that is.

3737 Rex: emot 61
  Let me walk with you. Mars? Wait!

3738 Marisa:
  He's gone through the roses. He didn't lift his hem.

3739 Autumn: emot 49
  Five years. Did a whole night with mumps, once. Never
  went home before me.

3740 Sora:
  Was that Mars? I said good evening to him at the gate,
  and he stared at me and asked if I was the one who does
  the green stuff. He said that it was the only nice thing
  he'd ever had, and was there any more.

3741 Rex: emot 42
  The green stuff? Does he mean Mend?

3742 Marisa: emot 42
  Autumn, you have known him longest. Would you say that he
  is still quite... himself?

3743 Autumn: emot 28
  He's TIRED! Course he's himself! Don't you ever ask me
  that! Anybody asks me that again, they go in the pond!

3744 Rex: emot 61
  Autumn, Dolores is rattling. Is that your hand?

3745 Rex:
  Where are you going? ...We haven't done the Gulper.

3746:
  On the seventeenth we sent home our five hundredth
  monster. Mars was not there, and he did not answer his
  telephone. We decided on a party, chiefly because he had
  never been known to miss one.

3747:
  Wednesday December 18, 2013

# The party for the five hundredth monster.

3748 Rex:
  Come in, everybody. Coats go on the suit of armor.

3749 Karen:
  I made a banner! Only I started the letters too big, so
  it says FIVE HUN, and the rest is on a second banner,
  which I left on the tram, so somewhere there's a tram
  going around that just says DRED.

3750 Glenn:
  That's my next album. Hey, who's seen my guitar?

3751 Tara: emot 53
  No idea, and don't look in the oven. Seven, eight, and
  Mars by the window is nine. All of mine indoors at once.
  This is the best party I ever went to.

3752 Rex:
  Do try the punch. I was in the room when it was made.

# Zack brings in the cake.

3753 Glenn:
  Sora, it's a party. You've been taking Mars's pulse from
  across the room since we got here.

3754 Sora: emot 42
  He's taken that pinafore in twice, Glenn. And he's been
  smiling at the same curtain for ten minutes.

3755 Glenn: emot 47
  So come and dance, and let him alone. You know what they
  say. A watched pal never boils.

3756 Zack:
  You two eaten? Coming through, this is the big one.

3757 Glenn: emot 36
  Three floors! Zack, it's got a STAIRCASE.

3758 Zack: emot 54
  It's for Mars. He called me at three this morning, to ask
  if there'd be cake. I said sure, what kind did he like?
  It went quiet a good while. Then he said he didn't know,
  he'd never had any.

3759 Sora: emot 61
  But of course he has. I've seen him. He has one bite to
  be polite, and says it's too sweet.

3760 Glenn: emot 42
  Maybe he meant he'd never had any with stairs?

3761 Sora: emot 26
  Hold my cup, Glenn. I'm going to get my bag.

# Mars faints.

3762 Rex:
  First slice to the best sword in the city. Here, Mars.

3763 Mars: emot 52
  Oh, not for me, I don't care for it. Give it to... How
  odd. My hand seems to have taken it.

3764 Marisa: emot 61
  You're bending the fork.

3765 Mars: emot 33
  It's mine! I asked for it! I used the phone! You always
  say no, you never once think I might want-

3766 Mars: emot 45
  Rex, would you hold the plate? It's your good china.

3767 Rex: emot 59
  Mars!

3768 Marisa: emot 28
  Move the table! Stop that music, somebody! Sora!

3769 Rex: emot 45
  I've got his head. He's breathing. He's so hot that I can
  hardly hold him.

3770 Sora:
  On the sofa, on his side. Everybody else, out. Now.

3771 Rex: emot 60
  He never even got a bite.

# Two hours later. Sora has tried everything.

3772 Sora:
  ...

3773 Ruby: emot 41
  Miss Tara's driven the others home. Autumn won't come in.
  She's out by the birdbath, breaking the ice into smaller
  and smaller bits.

3774 Rex: emot 56
  It's been two hours. Sora, what is it?

3775 Sora: emot 49
  I don't know. His heart's sound, and so is his head. I've
  done Mend eleven times, and it all goes in and goes
  somewhere, and he doesn't get a drop.

3776 Marisa:
  Did you get the glove off? We have reason to think that
  the trouble is underneath it.

3777 Sora: emot 45
  He made a fist. He's unconscious, and he made a fist.

3778 Ruby: emot 42
  His hair's wrong, at the ends. I've drawn it so many
  times, and I always use the rose, and this week I keep
  picking up the gray. I thought it was my eyes...

3779 Marisa:
  Is there anybody else that we could send for?

3780 Rex: emot 49
  She's who people send for.

3781 Sora: emot 60
  Yes, I am. You all moved back to let me through, and you
  looked so relieved. It's the one thing I'm for, and I
  can't do it. I've never had to say that to anybody. There
  won't be any charge for tonight.

3782 Rex:
  Sora...

3783 Rex: italic, emot 60
  She's rolling the same bandage over and over. Anything I
  say might be the thing that makes her cry.

# Rex comforts Sora.

3785 Rex: emot 47
  You were invited tonight before anybody was hurt, you
  know. Yours was the first card I wrote. And you've sat by
  him for two hours. If it were me on that sofa, I'd want
  you there, even if nothing worked.

3786 Sora: emot 48
  Sitting isn't medicine. ...But I could do a little more
  of it. Thank you, Rex.

# Rex says nothing.

3787 Rex: italic, emot 49
  Better leave her be. She's started on another bandage.

# Mars is to stay the night.

3788 Marisa: emot 55
  He'll stay here tonight. Ruby, would you see Sora home,
  when she's ready? She has a lamp to light.

3789 Rex: italic, emot 49
  One more seventeenth, I said, and thought I was being
  kind. I have sat and watched this coming for three weeks,
  with my hands in my lap.

# The small hours. Mars wakes.

3790 Marisa:
  Ten past two. You should sleep. I'll take this watch.

3791 Rex:
  You took the last one.

3792 Marisa: emot 54
  Well, I'm awake. I have never known Velloran so quiet.
  Even the monsters are keeping off this street.

3793 Rex: emot 61
  His eyes are open. Mars? Don't try to sit up.

3794 Mars:
  Did I swoon? I've always wanted to. I do hope that
  somebody was watching.

3795 Rex: emot 55
  Everybody was. You missed the cake by an inch.

3796 Mars: emot 42
  My throat's quite raw. Who has been using my voice?

3797 Marisa: emot 41
  You talked, while you were unconscious. It was all dates.
  I had taken down two hundred of them when I noticed that
  they were in order.

3798 Mars: emot 54
  No, dear, I mean that somebody has had it out. It's like
  getting a blouse back from a friend. It's been washed and
  folded, and there's not a mark on it, and the elbows are
  in the wrong place.

3799 Rex: emot 26
  Mars, we have to talk about your hand.

3800 Mars: emot 49
  I know. Tomorrow, after school. Let me have one more
  ordinary day, with bells and a bad lunch, and then I'll
  undo every button.

3801 Rex:
  Is that a promise?

3802 Mars: emot 47
  It is from me. Would you leave the lamp on?

3803 Rex:
  Of course.

3804:
  Thursday December 19, 2013

# A dream. The heroes have never heard of the Lantern Boy.

3805 Rex:
  Please be in. Please, somebody be in.

3806 Amy:
  Here we are. Come on, then, where's our chip?

3807 Rex: emot 45
  It's in his hand. I'm as good as sure. He's fainting, and
  losing hours, and saying things that he doesn't remember.
  What does a crystal do to a person?

3808 Amy: emot 61
  Nothing, by itself. It's a jar. It holds what's poured
  into it, and keeps it alive. What has he been pouring?

3809 Rex: emot 41
  Everything that ever hurt him. He's been putting it
  somewhere since he was eight.

3810 Allen: emot 45
  Oh, lad. And it's my crystal, too. I only ever kept spare
  muscle in it.

3811 Lloyd: emot 45
  Then it has a house now, and it will grow. A whole
  crystal could keep such a thing forever, and ask nothing.
  But a chip leaks, and must feed on the flesh that it sits
  in. I would sooner face Velloran.

3812 Rex:
  Then how do I get it out of him? There must be a way.
  You've had these things for years!

3813 Lloyd: emot 49
  I do not know. Nobody in our day was ever desperate
  enough to put one in.

3814 Rex: emot 56
  What's that you're keeping the rest of it in, sir?

3815 Lloyd: emot 55
  A lantern. It keeps off the damp, and Allen.

3816 Rex: emot 40
  A lantern! Oh, what an idiot I am! Ask him! He's made of
  fire, he'll know all about it!

3817 Allen: emot 56
  Ask who?

3818 Rex: emot 43
  The Lantern Boy!

3819 Amy:
  The what?

3820 Rex: emot 46
  The Lantern Boy. The fourth one of you.

3821 Allen:
  There's a boy who does the horses. He's called Ned.

3822 Rex: emot 33
  No, in the lantern! He's a fire, and he talks, and he has
  a shocking temper. He joins you after the war. There's a
  song about him! My mother sang it, everybody's mother
  sang it. You have to know who I mean!

3823 Amy: emot 45
  Rex, the war's been over since the summer, and nobody has
  joined us. I've never heard of him.

3824 Lloyd: emot 26
  Nor I, and I have read all that there is. Fires do not
  talk. Look for yourself. One cracked crystal, quite dark,
  and a dead moth.

3825 Rex: emot 60
  But he sits up all night with the dark, so that people
  can sleep. I used to leave my door open a crack for him.
  He can't just not be there.

3826 Amy: emot 47
  He sounds lovely. I expect somebody had a child who was
  afraid of the dark. Songs do make things up. There's one
  about me now, and I'm gentle in it.

3827 Rex:
  He's Mars's favorite. I thought, if anybody could...

3828 Allen: emot 60
  I'd be him for you if I could, lad. I'd get in the
  lantern this minute.

3829 Amy:
  He would, too. Rex, you're going thin. You're waking up.

3830 Allen: emot 33
  I'll ask Ned, just in case!

3831 Amy: emot 33
  Quick, Lloyd. Anything that he can use.

3832 Lloyd: emot 26
  Whatever he has been pouring, it has had nine years to
  set. Do not leave your friend alone. And if he tells you
  that he is somebody else, believe him.

# Morning. Rex ties the ribbon.

3833 Mars:
  Good morning! I've folded the blanket. What's left of it.

3834 Marisa: emot 27
  You have burst the thermometer, and you were unconscious
  for five hours. Lie down.

3835 Mars: emot 52
  One ordinary day. It was agreed. Your Highness, would you
  do my ribbon? My fingers are being difficult.

3836 Rex: emot 41
  I've never done one. How does it go?

3837 Mars: emot 48
  Over, under, and pull. ...Is it dreadful?

3838 Rex: emot 47
  Yes. Stay where I can see it.

# In class. The word stops working.

3839 Autumn:
  (Who did your bow? Looks like it got run over.)

3840 Mars: emot 52
  (It's by royal appointment. Hush, I'm enjoying this sum.)

3841 Rex: emot 42
  (Mars, your pencil's smoking.)

3842 Autumn: emot 61
  (So's the desk.)

3843 Mars: emot 45
  Oh, not now. It isn't even lunch. Pincushion. Pincushion.
  Please, only this one, and I won't ask again. Pincushion.

3844 Rex: emot 61
  What is it? Isn't it working?

3845 Mars: emot2 64
  He said no.

3846 Rex: italic, emot 59
  He's crying. He has put up a finger to find out what it
  is. The tears hiss before they reach his chin.

3847 Mars:
  Is everybody looking? Oh, it's horrible. Is that what
  it's always like?

3848 Rex: emot 26
  Put my blazer over your head. Miss Tara, we're leaving.
  Autumn, find Sora and Marisa. Run.

3849 Mars: emot 49
  Do mind the bow.

# The infirmary. Mars owns up.

3850 Mars:
  ...

3851 Rex:
  They're coming. Drink this, before it boils.

3852 Mars: emot 49
  I lied about the boathouse. I saw the crystal shining,
  and I thought, who's going to miss a corner? And I turned
  my wrist. I did so want to be somebody that people
  needn't keep ice for.

3853 Rex: emot 60
  I know. I've known for weeks. I ought to have said.

3854 Mars: emot 47
  You were being polite. We have both been so beautifully
  behaved.

3855 Rex: emot 56
  Mars, who said no?

# Mars goes under again.

3856 Mars:
  I did ask, the first time. I asked Daisy if he minded.
  She said he couldn't, and I took good care never to ask
  again. Rex, tell Autumn that I-

3857 Rex: emot 59
  Tell her what? Mars!

3858 Mars:
  ...

3859 Rex: italic, emot 45
  He's gone down on the pillow like a dropped coat.

3860 Rex: italic
  His left hand is hanging off the bed. His right is slowly
  opening and closing, trying out the fingers.

3861 Rex: emot 28
  Sora! In here! Hurry!

# The Scan shows two readings.

3862 Sora:
  How long has he been under? Did he say anything?

3863 Rex: emot 26
  Two minutes. He's got a chip of the crystal in his right
  hand. Marisa, we have to see.

3864 Marisa: emot 41
  He asked me not to scan him. I gave my word, and I have
  never broken it to anybody.

3865 Autumn: emot 28
  Break it!

3866 Marisa: snd_scan
  ...

3867 Marisa: emot 59
  There are two. There are two readings. One is Mars, and
  he's down to ninety. The other is in his hand, and it's
  five hundred, and rising.

3868 Autumn: emot 41
  So that's the rock. It's just a rock. Right?

3869 Marisa: emot 45
  It noticed me, Autumn. It turned around and looked.

3870 Sora: emot 33, snd_heal2
  Stand back. I'm going as deep as I can. Renew!

3871 Marisa: emot 60
  The wrong one went up.

3872 Sora: emot 60
  I'm feeding it. Every headache, and eleven times last
  night. I kept thinking that if I only tried harder, and
  all that while I was feeding it.

3873 Autumn: emot 49
  Chip off a corner. That was me. Said it right in front of
  him. ...Need some air.

3874 Rex:
  Autumn, wait! He left you a message. Part of one.

3875 Sora: emot 49
  Let her go. Keep him cool, and keep him away from
  curtains, and give him water if he wakes. I'd stay, but I
  don't dare touch him again.

# After school. Tara marks the register.

3876 Rex:
  There's the last bell. That was his ordinary day, and he
  had about an hour of it.

3877 Marisa:
  The hospital won't have him. They were very sorry, but
  they keep oxygen there.

3878 Tara:
  I've told the class it's flu. I told the Principal the
  truth, and he's gone to stand in the supply closet. Who's
  at home for this child?

3879 Rex: emot 26
  Nobody, since his sisters moved away. We'll have him. Our
  house is mostly stone.

3880 Marisa:
  We can't very well take him on the tram.

3881 Tara: emot 47
  I'll drive, my car's been on fire before. And listen.
  I've marked him present for tomorrow. I've done it in
  pen, so you'll just have to bring him.

3882 Rex:
  We will, Miss Tara.

3883 Rex: emot 26
  I'll take his shoulders. Ready? Lift.

# The east wing. The cousins nurse Mars.

3884 Rex:
  That's all the ice there is. I've added the sprouts.

3885 Marisa: emot 54
  Put them on his neck. I've taken down the curtains.

3886 Rex: emot 41
  Shouldn't he be in a bed?

3887 Marisa: emot 26
  The sofa's horsehair. It burns more slowly. Oh, look!

3888 Mars:
  ...

3889 Rex: emot 47
  Hello. You're at our house. It's four o'clock.

3890 Mars:
  ...

3891 Marisa: emot 41
  Would you tell us your name, please?

3892 Mars: emot 47
  Mars. How tactfully you put it. I appear to be wearing
  a vegetable.

3893 Marisa: emot 26
  It is after school, Mars, and you made us a promise.
  Every button.

3894 Mars: emot 49
  I did, and I'm going to break it. I had a look this
  morning, you see. So long as it's covered up, I'm just
  a person with a glove on.

3895 Rex: emot 60
  We know what it is, and nobody's angry. But we can't
  help if we can't see it.

3896 Mars:
  Not in the light. The light wakes him up.

3897 Rex: emot 42
  (He keeps saying 'him.')

3898 Marisa:
  (I know. Leave us. He performs when you're here.)

3899 Rex: emot 47
  I've just thought, you've had no lunch. I'll cook.

3900 Mars: emot 61
  Oh, dear. Am I as bad as that?

3901 Marisa:
  There's bread in the crock. Take as long as you need.

3902 Rex:
  I generally do.

3903 Marisa: emot 47
  There. You can stop sitting up straight.

3904 Mars: emot 49
  Thank you. Have you a pencil? If I should be out for
  some time, there's a yellow dress in my closet for
  Ruby. It only wants hemming.

3905 Marisa: emot 33
  I am not taking down a will.

3906 Mars: emot 54
  And Autumn made me a promise once. If she has to keep
  it, nobody is to be cross with her.

3907 Marisa: emot 42
  What promise? To do what?

3908 Mars: emot 52
  Only to see me off. Is that smoke mine, or Rex's?

# Rex brings toast.

3909 Rex:
  It's toast. The middle of it is, anyway.

3910 Mars:
  Why, so it is. Your Highness, parts of this are brown.
  How many tries did it take?

3911 Rex: emot 50
  Only the loaf.

3912 Marisa: emot 47
  Do have a bite. He has lost a cuff over it.

3913 Mars: emot 48
  I'll just hold it, if I may. I should like to have
  something to look forward to.

# While Mars sleeps. Rex thinks that he knows who it is.

3914 Marisa:
  He's asleep. He has still got the toast.

3915 Rex: emot 54
  Marisa, I think it's the little knight.

3916 Marisa: emot 27
  That was a sock, Rex. It was full of sawdust.

3917 Rex: emot 26
  To begin with. But Sora says there isn't an away. It
  all went somewhere, for nine years, with all that magic
  behind it. And he gave the somewhere a name.

3918 Marisa: emot 33
  You can't make a person by accident! There would be a
  literature!

3919 Rex: emot 56
  Then what looked at you?

3920 Marisa: emot 49
  ...I thought it would be hateful. It was like opening a
  closet, and finding that somebody had shut a child in
  it.

3921 Rex: emot 60
  I asked the heroes for the Lantern Boy last night.
  They've never heard of him. He's only a song.

3922 Marisa: emot 60
  Oh. I'll cross him off, then. It's silly, but I had
  always thought that he was the real one.

3923 Rex: emot 49
  Don't tell Mars.

# Night. Marisa has been through the books.

3924 Marisa: italic
  Possession, see Ghosts. Ghosts, see Nonsense.

3925 Marisa: italic, emot 57
  Nineteen books. I have always believed that if a thing
  could happen, somebody would have indexed it.

3926 Rex:
  It's past eleven. Have you found anything?

3927 Rex: emot 56
  You've put that one face down. You never do that.

3928 Marisa: emot 49
  It's about people who went far over three hundred.
  There are four cases. It doesn't say what became of
  them, exactly. It gives the name of each village, and
  then the depth of the lake that is there now.

3929 Rex:
  And what does Mars read?

3930 Marisa: emot 45
  Six hundred at supper, between the two of them. I have
  stopped checking.

3931 Rex: emot 26
  Then I am staying down here. Lloyd said that he mustn't
  be left alone.

3932 Marisa: emot 26
  You were up half of last night, and you are talking to
  the hat stand. I shall sit with him until two, and then
  wake you. I have never dozed off in my life.

3933 Marisa:
  Go on. I can't check you off while you're upright.

3934 Rex:
  Two o'clock. Knock hard.

3935 Marisa:
  Good night. Now, Mars, it's just us and book twenty.

# Marisa wakes Rex.

3936:
  ...

3937:
  ...

3938: snd_knock
  *knock* *knock* *knock*

3939 Marisa:
  Rex. Rex, wake up.

3940 Rex:
  ...

3941 Marisa:
  Oh, for once in your life, you great LUMP! REX!

# Rex's bedroom. Mars has gone.

3942 Rex:
  I'm up. Is it two? Why have you got your coat on?

3943 Marisa: emot 45
  He's gone. I shut my eyes to think, and it was twenty
  minutes later. The front door is open, and the lock has
  run down it like wax.

3944 Rex: emot 61
  Perhaps he felt better, and didn't like to wake you. He
  may only have gone home for his toothbrush.

3945 Marisa: emot 60
  This was on the pillow.

3946 Rex: emot 59
  His ribbon. It's still in my knot.

3947 Rex: emot 60
  He fought his own sister for this. He wouldn't go as
  far as the gate without it.

3948 Marisa:
  I had one thing to do. At Highmere I wasted one minute,
  and now I have wasted twenty.

3949 Rex: emot 26
  You told me the moment you knew, and you were extremely
  rude about it. Call Autumn and Ruby. I'll call Sora.

3950 Marisa: emot 26
  Yes. Right. Shoes, Rex. Other feet.

# Rex telephones Sora.

3951 Sora:
  Green lamp, Sora speaking. Who's bleeding?

3952 Rex:
  It's Rex. Mars has got out. Has he come to you?

3953 Sora: emot 61
  No. But somebody was standing under the lamp just now.
  When I went down, there were only two footprints,
  melted into the step. He didn't knock.

3954 Rex:
  Will you wake Glenn, and send him to us? And then stay
  there, in case he comes back.

3955 Sora: emot 60
  Rex, I can't do anything for him if he does.

3956 Rex:
  You could open the door.

# Marisa scans the whole city.

3957 Rex:
  He's been to Sora's, and gone again. Any luck?

3958 Marisa: emot 54
  Ruby is coming. Autumn picked up before it rang. I
  don't think that she had been to bed.

3959 Rex: emot 56
  How far can you scan?

3960 Marisa: emot 41
  Across a park. I have never tried a city.

3961 Rex:
  Would it help if I held your book?

3962 Marisa:
  Hold my shoulders. I may fall over.

3963 Marisa: emot 32, snd_scan
  ...

3964 Rex: emot 61
  Steady. Your nose is bleeding. Where is he?

3965 Marisa: emot 45
  Nowhere. I know his reading as well as I know my own,
  and it isn't in Halcyon Bay. There's only a sort of
  glare over everything.

3966 Rex: emot 60
  That doesn't mean he's dead.

3967 Marisa:
  I didn't say so. I was taking care not to.

3968 Rex: emot 54
  It means that we're looking for the wrong person.

3969 Rex:
  Suppose you'd been shut up all your life, and had only
  heard about places. First you'd try the one where the
  green stuff comes from. Then where?

3970 Marisa: emot 42
  The place where the other one got to go every day.

3971 Rex: emot 61
  School. He's gone to school.

3972 Rex: emot 26
  Tell them the garden gate. I'll bring the ribbon.

# The school garden. Someone is on the roof.

3973 Autumn:
  Gate's melted. He's here, all right. Sent Glenn around
  by the gym.

3974 Ruby: emot 42
  There aren't any monsters. They're all behind the bike
  shed, in a heap. They're shaking...

3975 Marisa:
  Has anyone looked indoors?

3976 Ruby: emot 60
  I did. He's been in the music room. He's tried all the
  piano keys, they're each a bit burned. And he sat in
  Mars's chair. He put it back, after.

3977 Rex: emot 60
  He's having a turn at everything.

3978 Marisa: emot 41
  Autumn, what was it that you promised Mars?

3979 Rex:
  ...

3980 Autumn: emot 49
  ...

3981 Rex: emot 41
  You've sharpened Dolores. I can see it from here.

3982 Autumn: emot 27
  It's Velloran. Everybody's sharpened something. Mind
  your own business.

3983 Rex:
  Listen, everybody. Whoever we find in there, we talk to
  him first. Is that agreed?

3984 Ruby: emot 56
  Um. What color are clouds, at night? Usually?

3985 Marisa:
  Gray. Why?

3986 Ruby:
  The ones over the roof are violet. It's a lovely one. I
  haven't got it in my box...

3987 Rex: emot 61
  There's somebody standing on the railing. Marisa?

3988 Marisa:
  ...

3989 Marisa: emot 59, snd_scan
  Scan! It's the other one. Six hundred and twelve.

3990 Marisa: emot 45
  I can't find Mars underneath at all.

3991 Rex: emot 26
  Ruby, find Glenn. Autumn, give us five minutes before
  you come up. Please. He's never met anybody, and I'd
  like the first one not to have an axe.

# The roof. Miguel.

3992 Rex:
  ...

3993 Marisa:
  ...

3994 Marisa:
  (The door handle has gone soft. Keep to the wall.)

3995 Rex:
  (That's his pinafore. But his hair's like ash, and it's
  burning at the ends. And what are those long bright
  things, sticking out of his shoulders?)

3996 Mars?:
  ...

3997 Rex: emot 41
  Hello. It's only us. What are you looking at?

3998 Mars?:
  The harbor. It's got lights on it. Nobody told me. I
  only ever got the time he was dropped in it.

3999 Marisa:
  Would you come down off the railing, please?

4000 Rex:
  You'll catch cold. Mars, won't you say something?
